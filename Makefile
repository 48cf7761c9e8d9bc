# The two commands: `make play` builds and starts the game, `make test` builds and runs
# the tests. Both install missing Debian packages first (as root; otherwise they say how).
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: play test build art-sheet bench package clean web serve-web web-test bench-web fuzz \
  fuzz-build soak soak-saves windows windows-test

# What `build` needs installed: the game's own packages for play, the test tools for test.
DEPS ?= test
# What `build` builds: everything unless targets are named.
BUILD_TARGETS ?=

build:
	@scripts/install-deps $(DEPS)
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) $(if $(BUILD_TARGETS),--target $(BUILD_TARGETS))

# The game alone: the window `zomp`, the scripted machine `zomp-script` and the pictures.
play: DEPS = play
play: BUILD_TARGETS = zomp zomp-script game_data
play: build
	cd $(BUILD)/game && ./zomp

# Every test of this machine's build (ctest, without the label windows); what it leaves out,
# and the command that runs each, is said before and after.
test: build
	@scripts/test-groups
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) -LE windows
	@scripts/test-groups --left-out

art-sheet: build
	$(BUILD)/tools/art/zomp-art-sheet $(BUILD)/game $(BUILD)/art-sheet.png
	@echo "contact sheet: $(BUILD)/art-sheet.png"

# Printed tables, also written to docs/benchmarks.md: each step listed in bench/run (the
# core's drawing, the window under virtual X servers, ...).
bench: DEPS = bench
bench: build
	bench/run $(BUILD)

# The Debian package, zomp_VERSION_ARCH.deb in $(BUILD)/: `sudo apt-get install ./FILE` installs it.
package: DEPS = package
package: build
	cmake --build $(BUILD) --target package

# The save killed (kill -9) at random moments, ROUNDS times; the record goes to
# $(BUILD)/robustness/saves.json.
ROUNDS ?= 200
soak-saves: build
	ZOMP_SAVE_ROUNDS=$(ROUNDS) $(BUILD)/tests/zomp_save_faults

# Everything built goes, but the player's high-score table $(BUILD)/game/best.dta stays.
clean:
	if [ -d $(BUILD)/game ]; then \
	  find $(BUILD) -mindepth 1 -maxdepth 1 ! -name game -exec rm -rf {} + && \
	  find $(BUILD)/game -mindepth 1 -maxdepth 1 ! -name best.dta -exec rm -rf {} +; \
	else rm -rf $(BUILD); fi
	rm -rf $(WEB_BUILD)

# The game on a web page: $(WEB_BUILD)/ gets index.html, one_game.js, zomp.js, zomp.wasm and
# zomp.data (the pictures, drawn by the native art generator), the app manifest with its icons
# (drawn there too) and the service worker that keeps the page for offline play; zlib, for its
# recordings, is built from Debian's source (scripts/web-zlib). Debian's em++ finds its Node
# modules through NODE_PATH.
WEB_BUILD ?= build-web
WEB_PORT ?= 8000
EM_ENV = NODE_PATH=/usr/share/nodejs
web:
	@scripts/install-deps web
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target game_data zomp-script web_icons game_places
	$(EM_ENV) scripts/web-zlib $(WEB_BUILD)/zlib-source $(WEB_BUILD)/zlib
	$(EM_ENV) emcmake cmake -S . -B $(WEB_BUILD)/cmake -DCMAKE_BUILD_TYPE=Release \
	  -DZLIB_INCLUDE_DIR=$(abspath $(WEB_BUILD))/zlib/include \
	  -DZLIB_LIBRARY=$(abspath $(WEB_BUILD))/zlib/lib/libz.a \
	  -DZOMP_WEB_PICTURES=$(abspath $(BUILD))/game -DZOMP_WEB_SITE=$(abspath $(WEB_BUILD)) \
	  -DZOMP_WEB_PLACES=$(abspath $(BUILD))/game-places.json \
	  -DZOMP_WEB_SCRIPT=$(abspath $(BUILD))/game/zomp-script \
	  -DZOMP_WEB_ICONS=$(abspath $(BUILD))/web-icons
	$(EM_ENV) cmake --build $(WEB_BUILD)/cmake -j $(JOBS)

# The page on 127.0.0.1, its files gzipped for a browser that takes them (scripts/serve-web).
serve-web: web
	scripts/serve-web $(WEB_BUILD) $(WEB_PORT)

# The page's size (raw and gzipped), its time to the title, a first visit at 1.6 Mbit/s, and the
# renderer's CPU on each still screen beside an empty requestAnimationFrame loop, as tables.
bench-web: web
	cd tests/web && npm ci --no-audit --no-fund > /dev/null || echo "bench-web: no playwright-core"
	ZOMP_WEB_PLACES=$(abspath $(BUILD))/game-places.json node tests/web/bench.mjs $(WEB_BUILD)

# The page played in headless Chromium through playwright-core (from npm, into tests/web): with
# the mouse and keyboard on a desktop, by touch on a phone in both orientations, offline, and
# hidden or frozen; the files run side by side.
web-test: web
	cd tests/web && npm ci --no-audit --no-fund || echo "web-test: playwright-core could not be installed"
	ctest --test-dir $(WEB_BUILD)/cmake --output-on-failure -j $(JOBS)

# The game for Windows, cross-built with mingw-w64 into $(WINDOWS_BUILD)/: SDL2 from Debian's
# source package, the pictures and icons that the native build draws, and
# zomp-VERSION-windows-x64.zip for players. WINDOWS_CMAKE_FLAGS go to the Windows build.
WINDOWS_BUILD ?= build-windows
WINDOWS_CMAKE_FLAGS ?=
windows:
	@scripts/install-deps windows
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target game_data game_icons
	scripts/windows-build $(BUILD) $(WINDOWS_BUILD) $(WINDOWS_CMAKE_FLAGS)

# The Windows programs under wine (in a scratch prefix) and, for the window, Xvfb: the same
# shots, dumps, state files and tables as the native zomp-script, the window played, and the
# saves' faults.
windows-test: windows
	@scripts/install-deps test
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DZOMP_WINDOWS_BUILD=$(abspath $(WINDOWS_BUILD))
	cmake --build $(BUILD) -j $(JOBS) --target zomp_windows_twin_tests zomp_windows_tests \
	  zomp_windows_window_tests
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) -L windows

# Fuzzing: every target of fuzz/ built with clang (libFuzzer, AddressSanitizer, UBSan) in its
# own folder (`make fuzz-build` stops there), then all run side by side, each for FUZZ_SECONDS;
# the figures land in $(FUZZ_BUILD)/robustness/.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz-build:
	@scripts/install-deps ci
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DZOMP_FUZZ=ON \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target zomp_fuzz
fuzz: fuzz-build
	scripts/run-fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Long play: the random robot for GAMES games or SECONDS seconds, whichever ends first, and
# the sorting robot into the deep levels, built with AddressSanitizer and UBSan; then the
# save killed at random moments, ROUNDS times, in the same build. The figures land in
# $(SOAK_BUILD)/robustness/.
SOAK_BUILD ?= build-sanitize
GAMES ?= 2000
SECONDS ?= 600
soak:
	@scripts/install-deps test
	cmake -S . -B $(SOAK_BUILD) -DZOMP_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(SOAK_BUILD) -j $(JOBS) --target zomp-soak zomp_save_faults
	$(SOAK_BUILD)/tests/soak/zomp-soak --player random --games $(GAMES) --seconds $(SECONDS) \
	  --summary $(SOAK_BUILD)/robustness/soak-random.json
	$(SOAK_BUILD)/tests/soak/zomp-soak --player sorting --games 10 --seconds $(SECONDS) \
	  --reach 10 --summary $(SOAK_BUILD)/robustness/soak-sorting.json
	ZOMP_SAVE_ROUNDS=$(ROUNDS) $(SOAK_BUILD)/tests/zomp_save_faults
