#!/bin/sh
# Whole-process world loads against their floor: for generated worlds of 100k, 1M and 4M bricks, paired
# runs of load_floor (SQLite + zstd + BLAKE3 only), load_once (open + load_world in one bound, as zinta) and
# `zinta --dump-bricks > /dev/null`, with medians of time, ratio to the floor and peak resident set.
#
#   bench/load_speed.sh [BUILD_DIR [ROUNDS [WORLD_DIR]]]
#
# ZINTA and LOAD_ONCE may name other binaries (for example a build of an earlier commit) to compare.
set -eu
build=${1:-build}
rounds=${2:-11}
worlds=${3:-$build/bench-worlds}
zinta=${ZINTA:-$build/viewer/app/zinta}
load_once=${LOAD_ONCE:-$build/bench/load_once}

cmake --build "$build" --target zinta sample_world load_floor load_once process_bench >/dev/null
mkdir -p "$worlds"
for bricks in ${BRICKS:-100000 1000000 4000000}; do
  world="$worlds/w$bricks.brdb"
  [ -f "$world" ] || "$build/tools/sample_world" "$world" "$bricks"
  echo "== $bricks bricks ($(du -k "$world" | cut -f1) KiB), load average $(cut -d' ' -f1 /proc/loadavg)"
  "$build/bench/process_bench" "$rounds" "floor=$build/bench/load_floor $world" "load=$load_once $world" \
    "dump=$zinta --dump-bricks --save $world"
done
