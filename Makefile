# Entry points: `make test` and `make demo` do all set-up themselves on a fresh Debian 12 machine.
JOBS ?= $(shell nproc)
GENERATOR := -G Ninja

.PHONY: deps build build-asan test test-release test-asan bench demo fuzz fuzz-smoke clean

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B build $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)

build-asan: deps
	cmake -S . -B build-asan $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DZINTA_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)

test-release: build
	ctest --test-dir build --output-on-failure -j $(JOBS)

test-asan: build-asan
	ctest --test-dir build-asan --output-on-failure -j $(JOBS)

# Runs the suite in a normal build and in an AddressSanitizer + UndefinedBehaviorSanitizer build.
test: test-release test-asan

bench: deps
	cmake -S . -B build $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS) --target benchmarks

# Fuzzing the save library's parsers (clang-16 + libc++, configured into build-fuzz/). fuzz-smoke is the
# bounded run CI makes; `make fuzz FUZZ_SECONDS=1800` runs each fuzzer longer, and FUZZERS="brz schema"
# picks some.
FUZZ_SECONDS ?= 600
FUZZERS ?=

fuzz-smoke:
	JOBS=$(JOBS) scripts/fuzz.sh 40 $(FUZZERS)

fuzz:
	JOBS=$(JOBS) scripts/fuzz.sh $(FUZZ_SECONDS) $(FUZZERS)

# Rendering the sample world arrives with the viewer; until then this says so and fails.
demo: build
	@echo "demo: the viewer cannot render yet" >&2; exit 1

clean:
	rm -rf build build-asan build-fuzz
