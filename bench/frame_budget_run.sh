#!/bin/sh
# Draws each save frame_budget_saves writes as a user would, in three runs: a 640x360 screenshot, a zoom
# script over --control (`speed 1000`, `key = down`, `frame 2`, `status`, `quit`) and a 1920x1080
# screenshot, each timed by /usr/bin/time -v under a time limit, and prints one Markdown row a run: wall
# time, peak resident set, exit status and what it ended with (a picture, the status reply, or the last
# line on standard error).
#
#   bench/frame_budget_run.sh [BUILD_DIR [SAVE_DIR [OUT_DIR]]]
#
# ZINTA names another binary (a build of an earlier commit, to compare); CPUS (for example 0,1) runs every
# run under `taskset -c CPUS`; LIMIT is the time limit of a run in seconds (240); SAVES picks saves by file
# name; STEP adds `--fixed-step STEP` to the zoom script, whose zoom otherwise follows the wall clock.
set -eu
build=${1:-build}
saves=${2:-$build/frame-saves}
out=${3:-$build/frame-runs}
zinta=${ZINTA:-$build/viewer/app/zinta}
limit=${LIMIT:-240}
pin=${CPUS:+taskset -c $CPUS}

if [ -z "${ZINTA:-}" ]; then cmake --build "$build" --target zinta frame_budget_saves >/dev/null; fi
mkdir -p "$saves" "$out"
if [ -n "${SAVES:-}" ]; then
  missing=$(for s in $SAVES; do [ -f "$saves/$s" ] || echo "$s"; done)
  [ -z "$missing" ] || "$build/bench/frame_budget_saves" "$saves" $missing >&2
elif [ ! -f "$saves/floor_10M.brdb" ]; then
  "$build/bench/frame_budget_saves" "$saves" >&2
fi

# run NAME KIND COMMAND...: one row for a run whose standard output and error go to OUT_DIR/NAME.KIND.*.
run() {
  name=$1 kind=$2
  shift 2
  base="$out/$name.$kind"
  set +e
  # SIGTERM, so that timeout outlives the run and reaps it (its peak memory counted); SIGKILL 10 s later.
  /usr/bin/time -v -o "$base.time" timeout -k 10 "$limit" $pin "$@" >"$base.out" 2>"$base.err"
  set -e
  wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$base.time")
  rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$base.time")
  code=$(sed -n 's/.*Exit status: //p' "$base.time")
  [ -n "$code" ] || code=$(sed -n 's/.*exited with non-zero status \([0-9]*\).*/\1/p' "$base.time")
  if [ "$code" = 124 ] || [ "$code" = 137 ] || grep -q 'terminated by signal' "$base.time"; then
    said="no end within ${limit} s"
  elif [ "$kind" = zoom ] && grep -qE '^(ok status|err)' "$base.out"; then
    said=$(grep -E '^(ok status|err)' "$base.out" | tail -n 1)
  elif [ "$code" = 0 ]; then
    said="drawn"
  else
    said=$(tail -n 1 "$base.err")
  fi
  said=$(printf '%s' "$said" | sed "s|$saves/||g" | cut -c1-240)
  printf '| %s | %s | %s | %s MB | %s | %s |\n' "$name" "$kind" "$wall" "$((${rss:-0} / 1024))" "$code" "$said"
}

echo "load average $(cut -d' ' -f1-3 /proc/loadavg), ${CPUS:+cores $CPUS, }limit ${limit} s"
echo "| save | run | wall | peak RSS | exit | outcome |"
echo "|---|---|---|---|---|---|"
for save in ${SAVES:-$(cd "$saves" && ls ./*.brdb | sed 's|^\./||')}; do
  path="$saves/$save"
  name=${save%.brdb}
  run "$name" shot "$zinta" --headless --size 640x360 --save "$path" --screenshot "$out/$name.png"
  printf 'speed 1000\nkey = down\nframe 2\nstatus\nquit\n' >"$out/zoom.txt"
  run "$name" zoom "$zinta" --headless --control --size 640x360 --save "$path" \
    ${STEP:+--fixed-step $STEP} <"$out/zoom.txt"
  run "$name" 1080p "$zinta" --headless --size 1920x1080 --save "$path" --screenshot "$out/$name.1080.png"
done
