#!/bin/sh
# Whole-process world loads against their floor: for generated worlds of 100k, 1M and 4M bricks, paired
# runs of load_floor (SQLite + zstd + BLAKE3 only), load_once (open + load_world in one bound, as zinta),
# `zinta --dump-bricks > /dev/null` and the whole load of the viewer through scene building and the load
# report (`zinta --headless --control` with nothing to do after it), with medians of time, ratio to the
# floor and peak resident set.
#
#   bench/load_speed.sh [BUILD_DIR [ROUNDS [WORLD_DIR]]]
#
# ZINTA and LOAD_ONCE may name other binaries (for example a build of an earlier commit) to compare; BRICKS
# other sizes of generated worlds, SAVES other saves to time the same way (frame_budget_saves writes solid,
# staggered and turned builds, a town and a listed chunk).
set -eu
build=${1:-build}
rounds=${2:-11}
worlds=${3:-$build/bench-worlds}
zinta=${ZINTA:-$build/viewer/app/zinta}
load_once=${LOAD_ONCE:-$build/bench/load_once}

cmake --build "$build" --target zinta sample_world load_floor load_once process_bench >/dev/null
mkdir -p "$worlds"
time_world() {
  echo "== $1 ($(du -k "$2" | cut -f1) KiB), load average $(cut -d' ' -f1 /proc/loadavg)"
  "$build/bench/process_bench" "$rounds" "floor=$build/bench/load_floor $2" "load=$load_once $2" \
    "dump=$zinta --dump-bricks --save $2" "scene=$zinta --headless --control --save $2" </dev/null
}

for bricks in ${BRICKS:-100000 1000000 4000000}; do
  world="$worlds/w$bricks.brdb"
  [ -f "$world" ] || "$build/tools/sample_world" "$world" "$bricks"
  time_world "$bricks bricks" "$world"
done
for save in ${SAVES:-}; do
  time_world "$(basename "$save")" "$save"
done
