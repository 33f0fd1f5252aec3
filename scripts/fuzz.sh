#!/usr/bin/env bash
# Builds the fuzzers into build-fuzz/ and runs each for SECONDS, starting from the seeds its own writers
# generate (build-fuzz/corpus/<name>, which keeps what the fuzzer finds between runs) and the committed
# seeds (fuzz/seeds/<name>). A crash, a leak, a slow input (-timeout) or a memory blow-up (-rss_limit_mb,
# -malloc_limit_mb) fails the run; the input is kept in build-fuzz/artifacts/.
#   scripts/fuzz.sh SECONDS [NAME...]    NAME: brz, brdb, ... (default: every fuzz/<name>_fuzz.cpp)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:?usage: scripts/fuzz.sh SECONDS [NAME...]}
shift
names=("$@")
if ((${#names[@]} == 0)); then
  for source in fuzz/*_fuzz.cpp; do
    name=${source#fuzz/}
    names+=("${name%_fuzz.cpp}")
  done
fi

# One allocation may take 64 times the largest input (libFuzzer mutates up to that length, at least 4096
# bytes), in whole megabytes: anything more is an amplification worth reporting. The library's ceilings
# are lowered in the fuzz build to stay well below the smallest such limit, which is passed to it.
min_len=4096
allocation_limit_mb() { echo $(( (64 * $1 + (1 << 20) - 1) >> 20 )); }
smallest_limit_mb=$(allocation_limit_mb $min_len)

scripts/install-deps.sh fuzz
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-16/bin/llvm-symbolizer
# CI builds with line tables as the only debug information (cmake/debug_info.cmake).
line_tables_only=OFF
if [ -n "${CI:-}" ]; then line_tables_only=ON; fi
# Like the sanitizer builds of the Makefile, it compiles each target's sources in batches.
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16 \
  -DZINTA_FUZZ_ALLOCATION_LIMIT=$(( smallest_limit_mb << 20 )) -DZINTA_LINE_TABLES_ONLY=$line_tables_only \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=8
cmake --build build-fuzz -j "${JOBS:-$(nproc)}"

# Each fuzzer is one process on one core: they run side by side, as many at once as there are build jobs.
run_fuzzer() {
  local name=$1
  local fuzzer=build-fuzz/${name}_fuzz
  local corpus=build-fuzz/corpus/$name
  mkdir -p "$corpus" build-fuzz/artifacts
  "$fuzzer" --write-seeds="$corpus"
  local seeds=()
  if [ -d "fuzz/seeds/$name" ]; then seeds=("fuzz/seeds/$name"); fi
  local largest max_len malloc_limit_mb
  largest=$(find "$corpus" "${seeds[@]}" -type f -printf '%s\n' | sort -n | tail -n 1)
  max_len=$(( ${largest:-0} > min_len ? ${largest:-0} : min_len ))
  malloc_limit_mb=$(allocation_limit_mb $max_len)
  echo "== $name: ${seconds}s, inputs up to $max_len bytes, allocations up to ${malloc_limit_mb} MB" \
    > "build-fuzz/$name.summary"
  "$fuzzer" "$corpus" "${seeds[@]}" -max_total_time="$seconds" -timeout=5 -max_len="$max_len" -rss_limit_mb=2048 \
    -malloc_limit_mb="$malloc_limit_mb" -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$name-" \
    > "build-fuzz/$name.log" 2>&1
}

parallel=${JOBS:-$(nproc)}
declare -A pids=()
for name in "${names[@]}"; do
  while (( $(jobs -rp | wc -l) >= parallel )); do wait -n || true; done
  run_fuzzer "$name" &
  pids[$name]=$!
done

failed=()
for name in "${names[@]}"; do
  log=build-fuzz/$name.log
  if wait "${pids[$name]}"; then
    cat "build-fuzz/$name.summary"
    grep -E '^#[0-9]+[[:space:]]+DONE|^stat::(number_of_executed_units|peak_rss_mb)' "$log" || true
  else
    cat "build-fuzz/$name.summary" 2>/dev/null || true
    tail -n 60 "$log"
    failed+=("$name")
  fi
done

if ((${#failed[@]} > 0)); then
  echo "fuzzers failed: ${failed[*]} (inputs in build-fuzz/artifacts/)" >&2
  exit 1
fi
echo "fuzzers passed: ${names[*]}"
