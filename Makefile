# make run   - build the client and its assets only, and start it (a window when there is a display)
# make test  - build and run every test, in the optimised and the sanitizer builds
# make bench - build and run the benchmarks; prints the table and writes bench/RESULTS.md
# make screenshots - write the README's pictures into docs/ (headless, pinned clock and seed)
JOBS ?= $(shell nproc)

.PHONY: all deps build run bench test test-default test-asan screenshots clean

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

screenshots: build
	@bash scripts/make-screenshots.sh

clean:
	rm -rf build
