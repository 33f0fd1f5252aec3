# Entry points: `make test` and `make demo` do all set-up themselves on a fresh Debian 12 machine.
JOBS ?= $(shell nproc)
GENERATOR := -G Ninja
# CI (which sets CI=true) treats warnings as errors and builds with line tables as its only debug
# information (cmake/debug_info.cmake); ccache, when installed, speeds up rebuilds.
CONFIGURE := $(GENERATOR) $(if $(CI),-DZINTA_WERROR=ON) -DZINTA_LINE_TABLES_ONLY=$(if $(CI),ON,OFF) \
  $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
# The sanitizer builds compile each target's sources in batches (one compiler run parses the common headers
# and instantiates their templates once for the whole batch), which takes about a third of the time. The
# normal build compiles file by file, and so keeps proving that every file includes what it uses.
BATCHED ?= -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=8

.PHONY: deps build build-asan build-tsan build-makefiles test test-release test-asan test-tsan bench demo fuzz \
  fuzz-smoke clean

deps:
	@scripts/install-deps.sh

# The normal build compiles the benchmarks too (never runs them), so that they cannot rot.
build: deps
	cmake -S . -B build $(CONFIGURE) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS) --target all benchmarks

build-asan: deps
	cmake -S . -B build-asan $(CONFIGURE) -DCMAKE_BUILD_TYPE=Debug -DZINTA_SANITIZE=ON $(BATCHED)
	cmake --build build-asan -j $(JOBS)

# ThreadSanitizer covers only the code that starts threads: of the world model's test program the tests that
# decode grids on worker threads, of scene building's the brick dump, which formats on helper threads.
TSAN_TESTS := ^(read_grids|load_world|worker_pool|write_brick_dump)\.

build-tsan: deps
	cmake -S . -B build-tsan $(CONFIGURE) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZINTA_SANITIZE_THREAD=ON $(BATCHED)
	cmake --build build-tsan -j $(JOBS) --target save_world_tests viewer_scene_tests

# The Unix Makefiles generator builds the shader step its own way: configuring with it and building that
# step alone proves it in seconds. It is named, as a CMAKE_GENERATOR in the environment would otherwise
# choose another.
build-makefiles: deps
	cmake -S . -B build-makefiles -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
	cmake --build build-makefiles -j $(JOBS) --target viewer_render_shaders

test-release: build
	ctest --test-dir build --output-on-failure -j $(JOBS)

test-asan: build-asan
	ctest --test-dir build-asan --output-on-failure -j $(JOBS)

test-tsan: build-tsan
	ctest --test-dir build-tsan --output-on-failure -j $(JOBS) -R '$(TSAN_TESTS)'

# Runs the suite in a normal build and in an AddressSanitizer + UndefinedBehaviorSanitizer build, and the
# threaded tests under ThreadSanitizer.
test: build-makefiles test-release test-asan test-tsan

bench:
	@scripts/install-deps.sh bench
	cmake -S . -B build $(CONFIGURE) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS) --target benchmarks

# Fuzzing the save library's parsers (clang-16 + libc++, configured into build-fuzz/). fuzz-smoke is the
# bounded run CI makes; `make fuzz FUZZ_SECONDS=1800` runs each fuzzer longer, and FUZZERS="brz schema"
# picks some.
FUZZ_SECONDS ?= 600
FUZZ_SMOKE_SECONDS ?= 20
FUZZERS ?=

fuzz-smoke:
	JOBS=$(JOBS) scripts/fuzz.sh $(FUZZ_SMOKE_SECONDS) $(FUZZERS)

fuzz:
	JOBS=$(JOBS) scripts/fuzz.sh $(FUZZ_SECONDS) $(FUZZERS)

# Writes the sample world and renders it headless in the five shading modes, driven by the control script
# docs/demo_script.txt (any Vulkan 1.3 device will do; Mesa's lavapipe runs it on the CPU).
demo: build
	build/tools/sample_world build/sample.brdb
	@mkdir -p build/demo
	@cd build/demo && ../viewer/app/zinta --headless --control --save ../sample.brdb --size 640x360 \
	  --fixed-step 60 < ../../docs/demo_script.txt > zinta.log || { cat zinta.log; exit 1; }
	@if grep '^err' build/demo/zinta.log; then exit 1; fi
	@head -n 3 build/demo/zinta.log
	@echo "the sample world in each shading mode: $(foreach mode,basic retro dithered toon ssao,build/demo/$(mode).png)"

clean:
	rm -rf build build-asan build-tsan build-fuzz build-makefiles
