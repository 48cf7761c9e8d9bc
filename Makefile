# The two commands: `make play` builds and starts the game, `make test` builds and runs
# every test. Both install missing Debian packages first (as root; otherwise they say how).
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: play test build art-sheet bench package clean web serve-web web-test bench-web soak-saves

# What `build` needs installed: the game's own packages for play, the test tools for test.
DEPS ?= test

build:
	@scripts/install-deps $(DEPS)
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

play: DEPS = play
play: build
	cd $(BUILD)/game && ./zomp

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

art-sheet: build
	$(BUILD)/tools/art/zomp-art-sheet $(BUILD)/game $(BUILD)/art-sheet.png
	@echo "contact sheet: $(BUILD)/art-sheet.png"

# Printed tables, also written to docs/benchmarks.md: each step listed in bench/run (the
# core's drawing, the window under virtual X servers, ...).
bench: DEPS = ci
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

# The game on a web page: $(WEB_BUILD)/ gets index.html, zomp.js, zomp.wasm and zomp.data (the
# pictures, drawn by the native art generator). Debian's em++ finds its Node modules through
# NODE_PATH.
WEB_BUILD ?= build-web
WEB_PORT ?= 8000
EM_ENV = NODE_PATH=/usr/share/nodejs
web:
	@scripts/install-deps web
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target game_data zomp-script
	$(EM_ENV) emcmake cmake -S . -B $(WEB_BUILD)/cmake -DCMAKE_BUILD_TYPE=Release \
	  -DZOMP_WEB_PICTURES=$(abspath $(BUILD))/game -DZOMP_WEB_SITE=$(abspath $(WEB_BUILD)) \
	  -DZOMP_WEB_SCRIPT=$(abspath $(BUILD))/game/zomp-script
	$(EM_ENV) cmake --build $(WEB_BUILD)/cmake -j $(JOBS)

serve-web: web
	@echo "the game: http://127.0.0.1:$(WEB_PORT)/"
	python3 -m http.server --bind 127.0.0.1 --directory $(WEB_BUILD) $(WEB_PORT)

# The page's size (raw and gzipped) and its time to the title, as a table.
bench-web: web
	cd tests/web && npm ci --no-audit --no-fund > /dev/null || echo "bench-web: no playwright-core"
	node tests/web/bench.mjs $(WEB_BUILD)

# The page played in headless Chromium through playwright-core (from npm, into tests/web).
web-test: web
	cd tests/web && npm ci --no-audit --no-fund || echo "web-test: playwright-core could not be installed"
	ctest --test-dir $(WEB_BUILD)/cmake --output-on-failure
