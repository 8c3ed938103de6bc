#!/usr/bin/env bash
# The view's figures on the display Qt is given (run-benchmarks.sh starts an
# Xvfb for it):
#   - a 4096 x 4096 soup at Fit World, over its first 1,000 generations:
#     screen refreshes per second (target >= 30) and generations per second,
#     beside the same soup at the start view;
#   - the run loop at the start view (the glider lattice) against the code
#     before the zoom and pan work, given as VIEWER_BENCH_BEFORE_VIEW (made by
#     bench/build-before.sh DIR ee870cf): interleaved runs, medians of 5
#     (target: at least 0.95x).
# Beside each rate, generations per second of processor time the viewer got:
# on a busy machine the wall-clock rates fall with the share it gets.
#
# Usage: bench/view-figures.sh BUILD_DIR SECONDS_PER_WORLD
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR SECONDS_PER_WORLD}
seconds=${2:?usage: $0 BUILD_DIR SECONDS_PER_WORLD}
viewer_bench="$build/bench/viewer_bench"
before_bench=${VIEWER_BENCH_BEFORE_VIEW:-}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

. "$(dirname "$0")/figures-lib.sh"

for view in fit start; do
  mode=$([ "$view" = fit ] && echo soup4096-fit || echo soup4096)
  "$viewer_bench" "$mode" > "$work/$view.txt"
  head -n 1 "$work/$view.txt"
  refreshes=$(figure refreshes_per_second "$work/$view.txt")
  line="  4096 x 4096 soup at $([ "$view" = fit ] && echo "Fit World" || echo "the start view"):"
  line="$line $refreshes refreshes/s, $(figure generations_per_second "$work/$view.txt") generations/s,"
  line="$line $(figure generations_per_processor_second "$work/$view.txt") per processor second"
  line="$line (the run had $(figure processor_share "$work/$view.txt") of a processor)"
  [ "$view" = fit ] && line="$line  (target >= 30 refreshes/s: $(verdict "$refreshes" ">=" 30))"
  echo "$line"
done

if [ -z "$before_bench" ] || [ ! -x "$before_bench" ]; then
  echo "  run loop against the code before the zoom and pan work: no build of it given (bench/build-before.sh DIR ee870cf)"
  exit 0
fi
for build_name in now before; do
  : > "$work/$build_name-rates"
  : > "$work/$build_name-cpu"
done
for _ in 1 2 3 4 5; do
  for build_name in now before; do
    program=$([ "$build_name" = now ] && echo "$viewer_bench" || echo "$before_bench")
    "$program" gliders "$seconds" > "$work/run.txt"
    figure generations_per_second "$work/run.txt" >> "$work/$build_name-rates"
    figure generations_per_processor_second "$work/run.txt" >> "$work/$build_name-cpu"
  done
done
for kind in rates cpu; do
  now=$(median < "$work/now-$kind")
  before=$(median < "$work/before-$kind")
  ratio=$(awk -v n="$now" -v b="$before" 'BEGIN { printf "%.2f", n / b }')
  what=$([ "$kind" = rates ] && echo "generations/s" || echo "generations per processor second")
  echo "  gliders at the start view: $now $what = ${ratio}x the code before the zoom and pan work ($before;" \
    "medians of 5, interleaved)  (target >= 0.95x: $(verdict "$ratio" ">=" 0.95))"
done
