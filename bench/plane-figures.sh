#!/usr/bin/env bash
# The unbounded plane's figures, measured in this same run:
#   - the Gosper gun's 20,000 generations headless on the plane
#     (lifeviewer --generations 20000 --output) against
#     `bgolly -a QuickLife -m 20000` on the same file: processor seconds
#     (user + system), medians of 5 interleaved runs, less the median of runs
#     of 0 generations (starting up and reading the file), and as whole
#     processes; target: at least bgolly's speed. And the headless run's
#     peak resident memory, against "well under 256 MB".
#   - a dense 1024 x 1024 soup's first 100 generations (plane_bench): the
#     plane's cost per cell and generation against the wrap-around pass's on
#     one thread, with no tail, the default tail of 50 and the longest, 100;
#     target <= 1.5x.
#
# Usage: bench/plane-figures.sh BUILD_DIR
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR}
viewer="$build/ui/lifeviewer"
plane_bench="$build/bench/plane_bench"
gun="$(dirname "$0")/gosper-gun.rle"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/figures-lib.sh"

# Processor seconds (user + system, to the millisecond: the shell's own
# timing, as /usr/bin/time gives hundredths only) and peak resident KB of a
# command: "seconds kb".
measure() {
  local TIMEFORMAT='%3U %3S'
  { time /usr/bin/time -f "%M" -o "$work/peak" "$@" > "$work/out" 2>&1; } 2> "$work/time"
  awk -v kb="$(cat "$work/peak")" '{ printf "%.3f %d\n", $1 + $2, kb }' "$work/time"
}

echo "== the unbounded plane"
if command -v bgolly > /dev/null && [ -x /usr/bin/time ]; then
  : > "$work/ours"; : > "$work/ours0"; : > "$work/golly"; : > "$work/golly0"
  for run in 1 2 3 4 5; do
    measure "$viewer" --generations 20000 --output "$work/gun.rle" "$gun" >> "$work/ours"
    tail -n 1 "$work/out" > "$work/last"
    measure "$viewer" --generations 0 --output "$work/gun0.rle" "$gun" >> "$work/ours0"
    measure bgolly -a QuickLife -m 20000 "$gun" >> "$work/golly"
    measure bgolly -a QuickLife -m 0 "$gun" >> "$work/golly0"
  done
  ours=$(awk '{ print $1 }' "$work/ours" | median)
  ours0=$(awk '{ print $1 }' "$work/ours0" | median)
  golly=$(awk '{ print $1 }' "$work/golly" | median)
  golly0=$(awk '{ print $1 }' "$work/golly0" | median)
  peak=$(awk '{ print $2 }' "$work/ours" | median)
  ratio=$(awk -v o="$ours" -v o0="$ours0" -v g="$golly" -v g0="$golly0" 'BEGIN {
    d = o - o0; if (d < 0.001) d = 0.001; printf "%.2f", (g - g0) / d }')
  printf '  Gosper gun, 20,000 generations headless on the plane (%s): %.3f s of processor time (%.3f s of it starting), bgolly -a QuickLife -m 20000: %.3f s (%.3f s starting); speed against bgolly = %sx  (target >= 1x: %s)\n' \
    "$(cat "$work/last")" "$ours" "$ours0" "$golly" "$golly0" "$ratio" "$(verdict "$ratio" ">=" 1)"
  whole=$(awk -v o="$ours" -v g="$golly" 'BEGIN { printf "%.2f", g / o }')
  printf '  as whole processes, starting included: speed against bgolly = %sx  (target >= 1x: %s)\n' \
    "$whole" "$(verdict "$whole" ">=" 1)"
  printf '  its peak resident memory: %.1f MB  (target well under 256 MB, here <= 64 MB: %s)\n' \
    "$(awk -v k="$peak" 'BEGIN { print k / 1024 }')" "$(verdict "$peak" "<=" $((64 * 1024)))"
else
  echo "  no bgolly or /usr/bin/time (scripts/install-deps.sh bench): no gun comparison"
fi

"$plane_bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
  --benchmark_enable_random_interleaving=true --benchmark_out="$work/plane.csv" --benchmark_out_format=csv \
  > "$work/plane.txt" 2>&1
# The median of one benchmark's counter, looked up by name (the file starts
# with lines about the machine, then the header).
counter() {
  awk -F, -v want="\"$1_median\"" '$1 == "name" { for (i = 1; i <= NF; ++i) if ($i == "\"ns_per_cell_generation\"" || $i == "ns_per_cell_generation") c = i }
    $1 == want { print $c; exit }' "$work/plane.csv"
}
for tail in 0 50 100; do
  plane=$(counter "BM_PlaneSoup/$tail/real_time")
  torus=$(counter "BM_TorusSoup/$tail/real_time")
  ratio=$(awk -v p="$plane" -v t="$torus" 'BEGIN { printf "%.2f", p / t }')
  printf '  1024 x 1024 soup, first 100 generations, tail %s: plane %.3f ns per cell and generation, wrap-around pass (one thread) %.3f ns = %sx  (target <= 1.5x: %s)\n' \
    "$tail" "$(awk -v v="$plane" 'BEGIN { print v * 1e9 }')" "$(awk -v v="$torus" 'BEGIN { print v * 1e9 }')" \
    "$ratio" "$(verdict "$ratio" "<=" 1.5)"
done
