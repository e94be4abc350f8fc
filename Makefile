# make run   - build and start the client (a window when there is a display)
# make test  - build and run every test, in the optimised and the sanitizer builds
# make fuzz  - build the fuzz targets (clang) and run each for FUZZ_SECONDS (default 60)
# make soak  - every room for SOAK_HOURS (24) of virtual time at SOAK_FPS (1) with a
#              random player, in both builds, SOAK_JOBS (4) runs at a time; one line per run
JOBS ?= $(shell nproc)
SOAK_HOURS ?= 24
SOAK_JOBS ?= 4
SOAK_FPS ?= 1

.PHONY: all deps build run test test-default test-asan fuzz soak clean

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

run: build
	@bash scripts/run-client.sh

test: test-default test-asan

test-default: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)
	ctest --preset default -j $(JOBS)

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	@JOBS=$(JOBS) bash scripts/fuzz.sh

soak: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	bash scripts/soak.sh --hours $(SOAK_HOURS) --jobs $(SOAK_JOBS) --fps $(SOAK_FPS)

clean:
	rm -rf build
