# The two commands: `make play` builds and starts the game, `make test` builds and runs
# every test. Both install missing Debian packages first (as root; otherwise they say how).
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: play test build art-sheet bench package clean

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

clean:
	rm -rf $(BUILD)
