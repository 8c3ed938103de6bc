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
run_loop_against "$viewer_bench" "$before_bench" gliders "$seconds" "gliders at the start view" \
  "the code before the zoom and pan work"
