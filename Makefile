# The two commands of the README: `make play` and `make test`.
JOBS ?= $(shell nproc)
# `make fuzz`: seconds per fuzz target, and how many targets run at once.
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1

.PHONY: play test test-dev test-asan deps build format check-format bench fuzz clean

play: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS) --target parkplay
	./build/dev/app/parkplay

test: deps test-dev test-asan

test-dev:
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev

test-asan:
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

deps:
	./tools/install-deps.sh

build: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target parkplay_bench
	./build/release/bench/parkplay_bench

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_JOBS=$(FUZZ_JOBS) ./fuzz/run.sh

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

check-format:
	git ls-files '*.h' '*.cpp' | xargs clang-format --dry-run --Werror

clean:
	rm -rf build
