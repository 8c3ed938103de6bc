#!/usr/bin/env bash
# The real window's figures, each beside its target, on the display Qt is
# given (run-benchmarks.sh starts an Xvfb for it):
#   - generations and screen refreshes per second at speed 0 on three worlds:
#     ash, the glider lattice of bench/glider-lattice.txt and a soup re-seeded
#     every 20 ms, against the figures of the paint path that repainted the
#     whole world before every paint (below, or measured in this same run
#     from an older viewer_bench given as VIEWER_BENCH_BEFORE),
#   - time from exec to the first frame, against a minimal full-screen Qt
#     window started the same way (medians of interleaved starts),
#   - peak resident memory against the minimal window's.
# Beside each rate, generations per second of processor time the viewer got:
# on a busy machine the wall-clock rates fall with the share it gets.
#
# Usage: bench/viewer-figures.sh BUILD_DIR SECONDS_PER_WORLD
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR SECONDS_PER_WORLD}
seconds=${2:?usage: $0 BUILD_DIR SECONDS_PER_WORLD}
viewer_bench="$build/bench/viewer_bench"
minimal_window="$build/bench/minimal_window"
before_bench=${VIEWER_BENCH_BEFORE:-}
starts=5

# Generations per second of the whole-world repaint path (the code before
# commit 868a711) under Xvfb 1920 x 1080 on another quiet 2-core machine, for
# when no older build is at hand. `make bench` builds one (bench/build-before.sh)
# and passes it as VIEWER_BENCH_BEFORE, so both are measured in this run.
declare -A before=([ash]=55000 [gliders]=23000 [reseeded]=11000)
# Targets as multiples of those figures.
declare -A factor=([ash]=2 [gliders]=3.5 [reseeded]=2)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

. "$(dirname "$0")/figures-lib.sh"
now_ns() { date +%s%N; }

# The largest peak, and the largest peak less what history held then:
# history (undo, step back) has a budget of its own, at most 32 MB, which a
# world re-seeded every 20 ms (each press an edit to undo) fills.
peak_kb=0
window_kb=0
history_at_peak_kb=0
note_peak() {
  local kb history
  kb=$(figure peak_resident_kb "$1")
  history=$(figure history_kb "$1")
  if [ "$kb" -gt "$peak_kb" ]; then peak_kb=$kb; history_at_peak_kb=$history; fi
  [ $((kb - history)) -gt "$window_kb" ] && window_kb=$((kb - history))
  return 0
}

for world in ash gliders reseeded; do
  "$viewer_bench" "$world" "$seconds" "$(now_ns)" > "$work/$world.txt"
  head -n 1 "$work/$world.txt"
  note_peak "$work/$world.txt"
  generations=$(figure generations_per_second "$work/$world.txt")
  refreshes=$(figure refreshes_per_second "$work/$world.txt")
  reference=${before[$world]}
  source="figure kept in the script"
  if [ -n "$before_bench" ]; then
    "$before_bench" "$world" "$seconds" > "$work/$world-before.txt"
    reference=$(figure generations_per_second "$work/$world-before.txt")
    source="older build, this run"
  fi
  ratio=$(awk -v g="$generations" -v r="$reference" 'BEGIN { printf "%.2f", g / r }')
  printf '  %-8s generations/s: %7s = %5sx the whole-world repaint path (%s: %s)  (target >= %sx: %s)\n' \
    "$world" "$generations" "$ratio" "$source" "$reference" "${factor[$world]}" \
    "$(verdict "$ratio" ">=" "${factor[$world]}")"
  per_cpu=$(figure generations_per_processor_second "$work/$world.txt")
  share=$(figure processor_share "$work/$world.txt")
  line="  $world generations per processor second: $per_cpu (the run had ${share} of a processor)"
  before_per_cpu=$([ -n "$before_bench" ] && figure generations_per_processor_second "$work/$world-before.txt" || true)
  if [ -n "$before_per_cpu" ]; then
    line="$line = $(awk -v g="$per_cpu" -v r="$before_per_cpu" 'BEGIN { printf "%.2f", g / r }')x the older build's $before_per_cpu"
  fi
  echo "$line"
  if [ "$world" = gliders ]; then
    echo "  gliders  screen refreshes/s: $refreshes  (target >= 55: $(verdict "$refreshes" ">=" 55))"
  else
    echo "  $world screen refreshes/s: $refreshes"
  fi
done

# The preview of what a click places, following the pointer over the gliders
# during a run, against the same run without it: interleaved runs, medians.
: > "$work/plain-rates"
: > "$work/preview-rates"
: > "$work/plain-cpu"
: > "$work/preview-cpu"
for _ in 1 2 3 4 5; do
  "$viewer_bench" gliders "$seconds" > "$work/plain.txt"
  figure generations_per_second "$work/plain.txt" >> "$work/plain-rates"
  figure generations_per_processor_second "$work/plain.txt" >> "$work/plain-cpu"
  "$viewer_bench" gliders-preview "$seconds" > "$work/preview.txt"
  figure generations_per_second "$work/preview.txt" >> "$work/preview-rates"
  figure generations_per_processor_second "$work/preview.txt" >> "$work/preview-cpu"
done
for kind in rates cpu; do
  plain=$(median < "$work/plain-$kind")
  preview=$(median < "$work/preview-$kind")
  preview_ratio=$(awk -v p="$preview" -v g="$plain" 'BEGIN { printf "%.2f", p / g }')
  what=$([ "$kind" = rates ] && echo "generations/s" || echo "generations per processor second")
  echo "  gliders with the placement preview following the pointer: $preview $what" \
    "= ${preview_ratio}x the same run without it ($plain; medians of 5, interleaved)  (target >= 0.95x:" \
    "$(verdict "$preview_ratio" ">=" 0.95))"
done

# Starts interleaved, so the machine's changing load falls on both programs alike.
: > "$work/viewer-starts"
: > "$work/minimal-starts"
: > "$work/minimal-peaks"
for _ in $(seq "$starts"); do
  "$viewer_bench" start 1 "$(now_ns)" > "$work/start.txt"
  figure first_frame_ms "$work/start.txt" >> "$work/viewer-starts"
  note_peak "$work/start.txt"
  "$minimal_window" "$(now_ns)" > "$work/minimal.txt"
  figure first_frame_ms "$work/minimal.txt" >> "$work/minimal-starts"
  figure peak_resident_kb "$work/minimal.txt" >> "$work/minimal-peaks"
done
viewer_start=$(median < "$work/viewer-starts")
minimal_start=$(median < "$work/minimal-starts")
start_ratio=$(awk -v v="$viewer_start" -v m="$minimal_start" 'BEGIN { printf "%.2f", v / m }')
echo "  exec to first frame: $viewer_start ms, minimal window $minimal_start ms = ${start_ratio}x" \
  "(medians of $starts)  (target <= 1.6x: $(verdict "$start_ratio" "<=" 1.6))"
minimal_peak=$(median < "$work/minimal-peaks")
extra_mb=$(awk -v p="$peak_kb" -v m="$minimal_peak" 'BEGIN { printf "%.1f", (p - m) / 1024 }')
window_mb=$(awk -v p="$window_kb" -v m="$minimal_peak" 'BEGIN { printf "%.1f", (p - m) / 1024 }')
echo "  peak resident memory: $((peak_kb / 1024)) MB, minimal window $((${minimal_peak%.*} / 1024)) MB," \
  "+$extra_mb MB, of which history $((history_at_peak_kb / 1024)) MB (its own budget: <= 32 MB)"
echo "  peak resident memory less history: +$window_mb MB over the minimal window  (target <= +12 MB: $(verdict "$window_mb" "<=" 12))"
