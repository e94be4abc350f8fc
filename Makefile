# make run   - build and start the client (a window when there is a display)
# make test  - build and run every test, in the optimised and the sanitizer builds
# make fuzz  - build the fuzz targets (clang) and run each for FUZZ_SECONDS (default 60)
JOBS ?= $(shell nproc)

.PHONY: all deps build run test test-default test-asan fuzz clean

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

clean:
	rm -rf build
