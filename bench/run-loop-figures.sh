#!/usr/bin/env bash
# The start-up world's run loop against the code before the unbounded plane
# came to the window (commit 9ef00c8), on the display Qt is given
# (run-benchmarks.sh starts an Xvfb for it): the wrap-around world the
# window starts on, as ash (a settled soup: the run loop's own cost) and as
# the glider lattice (every cell changing), interleaved runs of both builds,
# medians of 5; target: at least 0.95x on each. The older viewer_bench is
# given as VIEWER_BENCH_BEFORE_PLANE (made by bench/build-before.sh DIR 9ef00c8).
#
# Usage: bench/run-loop-figures.sh BUILD_DIR SECONDS_PER_WORLD
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR SECONDS_PER_WORLD}
seconds=${2:?usage: $0 BUILD_DIR SECONDS_PER_WORLD}
before_bench=${VIEWER_BENCH_BEFORE_PLANE:-}

. "$(dirname "$0")/figures-lib.sh"

if [ -z "$before_bench" ] || [ ! -x "$before_bench" ]; then
  echo "  start-up world's run loop: no build of the code before the plane came to the window (bench/build-before.sh DIR 9ef00c8)"
  exit 0
fi
for world in ash gliders; do
  run_loop_against "$build/bench/viewer_bench" "$before_bench" "$world" "$seconds" \
    "start-up world's run loop, $world" "the code before the plane came to the window"
done
