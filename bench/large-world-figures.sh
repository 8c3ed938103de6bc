#!/usr/bin/env bash
# Large worlds in the real window against bgolly (Debian's golly package),
# on the same 50 % soup and the same torus, 1024 x 1024 and 4096 x 4096:
#   - generations per second over the soup's first 1,000 generations, the
#     window at speed 0 with one thread of the pass and with all of them
#     (viewer_bench soupN), beside `bgolly -a QuickLife -m 1000 -q -q` on the
#     soup the window wrote as RLE with the header rule B3/S23:TN,N; bgolly's
#     time to read the file (a run of 0 generations) is left out of its rate;
#   - at 4096 x 4096, the window's peak resident memory, with history at its
#     budget by then, against 12 bytes a cell + a minimal window's + 32 MB.
# Run on the display Qt is given (run-benchmarks.sh starts an Xvfb for it).
#
# Usage: bench/large-world-figures.sh BUILD_DIR
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR}
viewer_bench="$build/bench/viewer_bench"
minimal_window="$build/bench/minimal_window"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

. "$(dirname "$0")/figures-lib.sh"
# Wall-clock seconds a command takes.
seconds() {
  local start
  start=$(date +%s%N)
  "$@" > /dev/null 2>&1
  awk -v s="$start" -v e="$(date +%s%N)" 'BEGIN { printf "%.3f", (e - s) / 1e9 }'
}

declare -A target=([1024]=2000 [4096]=150)
for side in 1024 4096; do
  rle="$work/soup$side.rle"
  VIEWER_BENCH_THREADS=1 VIEWER_BENCH_RLE="$rle" "$viewer_bench" "soup$side" > "$work/one.txt"
  "$viewer_bench" "soup$side" > "$work/all.txt"
  one=$(figure generations_per_second "$work/one.txt")
  all=$(figure generations_per_second "$work/all.txt")
  echo "  $(head -n 1 "$work/all.txt")"
  printf '  %d x %d soup, first 1,000 generations: window %s generations/s with all threads (target >= %s: %s), %s with one = %sx  (target >= 1.7x: %s)\n' \
    "$side" "$side" "$all" "${target[$side]}" "$(verdict "$all" ">=" "${target[$side]}")" "$one" \
    "$(awk -v a="$all" -v o="$one" 'BEGIN { printf "%.2f", a / o }')" \
    "$(verdict "$(awk -v a="$all" -v o="$one" 'BEGIN { print a / o }')" ">=" 1.7)"
  if command -v bgolly > /dev/null; then
    load=$(seconds bgolly -a QuickLife -m 0 -q -q "$rle")
    run=$(seconds bgolly -a QuickLife -m 1000 -q -q "$rle")
    golly=$(awk -v r="$run" -v l="$load" 'BEGIN { printf "%.0f", 1000 / (r - l) }')
    for threads in "all threads" "one thread"; do
      rate=$([ "$threads" = "all threads" ] && echo "$all" || echo "$one")
      ratio=$(awk -v w="$rate" -v g="$golly" 'BEGIN { printf "%.2f", w / g }')
      printf '    against bgolly -a QuickLife -m 1000 (%.2f s, %.2f s of it reading the file): %s generations/s; the window with %s = %sx  (target >= 1x: %s)\n' \
        "$run" "$load" "$golly" "$threads" "$ratio" "$(verdict "$ratio" ">=" 1)"
    done
  else
    echo "    no bgolly (install golly: scripts/install-deps.sh bench): no comparison"
  fi
  if [ "$side" = 4096 ]; then
    "$minimal_window" > "$work/minimal.txt"
    peak=$(figure peak_resident_kb "$work/all.txt")
    history=$(figure history_kb "$work/all.txt")
    minimal=$(figure peak_resident_kb "$work/minimal.txt")
    awk -v p="$peak" -v h="$history" -v m="$minimal" -v cells=$((side * side)) 'BEGIN {
      limit = 12 * cells / 1024 + m + 32 * 1024
      printf "  4096 x 4096 peak resident memory: %.0f MB (history holding %.1f MB) against 12 B/cell %.0f MB + the minimal window %.0f MB + 32 MB = %.0f MB  (%s)\n",
        p / 1024, h / 1024, 12 * cells / 1048576, m / 1024, limit / 1024, (p <= limit) ? "met" : "MISSED"
    }'
  fi
done
