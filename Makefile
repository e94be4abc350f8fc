# make run   - build the client and its assets only, and start it (a window when there is a display)
# make test  - build and run every test, in the optimised and the sanitizer builds
# make bench - build and run the benchmarks; prints the table and writes bench/RESULTS.md
# make screenshots - write the README's pictures into docs/ (headless, pinned clock and seed)
# make fuzz  - build the fuzz targets (clang) and run each for FUZZ_SECONDS (default 60)
# make soak  - every room for SOAK_HOURS (24) of virtual time at SOAK_FPS (1) with a
#              random player, in both builds, SOAK_JOBS (4) runs at a time; one line per run
JOBS ?= $(shell nproc)
SOAK_HOURS ?= 24
SOAK_JOBS ?= 4
SOAK_FPS ?= 1

.PHONY: all deps build run bench test test-default test-asan screenshots fuzz soak clean

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

run: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS) --target lottery-client assets
	@bash scripts/run-client.sh

bench: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS) --target lottery-client lottery-bench assets
	@bash bench/run-bench.sh

test: test-default test-asan

test-default: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)
	ctest --preset default -j $(JOBS)

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

screenshots: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS) --target lottery-client assets
	@bash scripts/make-screenshots.sh

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	@JOBS=$(JOBS) bash scripts/fuzz.sh

soak: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS) --target lottery-client soak-player assets
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS) --target lottery-client soak-player assets
	bash scripts/soak.sh --hours $(SOAK_HOURS) --jobs $(SOAK_JOBS) --fps $(SOAK_FPS)

clean:
	rm -rf build
