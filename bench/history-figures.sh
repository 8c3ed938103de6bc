#!/usr/bin/env bash
# History's figures beside their targets: recording history on every
# generation against the generation pass on 192 x 108, both measured in the
# same run (target: recording < 10 % of the pass), and the memory history
# holds after 300 edits and 100,000 generations, by its own count and by the
# heap's (target <= 32 MB); how far back Step Back reaches at 1024 x 1024 and
# 4096 x 4096, in a soup and in a sparse world, once history is full.
#
# Usage: bench/history-figures.sh BUILD_DIR
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR}
history_bench="$build/bench/history_bench"
[ -x "$history_bench" ] || { echo "missing $history_bench: build $build first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== history_bench (medians of 5 repetitions in random order; the long session once)"
"$history_bench" --benchmark_filter='BM_(GenerationPass|HistoryRecordingPerGeneration|GenerationWithHistory)' \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_enable_random_interleaving=true \
  --benchmark_out="$work/timing.csv" --benchmark_out_format=csv 2>&1 | tee "$work/timing.txt"
"$history_bench" --benchmark_filter=BM_HistoryMemoryLongSession \
  --benchmark_out="$work/memory.csv" --benchmark_out_format=csv 2>&1 | tee "$work/memory.txt"

# field FILE NAME COLUMN: one column of one benchmark's CSV row, found by the
# header's name; NAME may stop before a "/argument" suffix such as /iterations:1.
field() {
  awk -F, -v want="\"$2" -v column="$3" '
    /^name,/ { for (i = 1; i <= NF; ++i) { gsub(/"/, "", $i); index_of[$i] = i }; next }
    $1 == want "\"" || index($1, want "/") == 1 { print $index_of[column]; exit }' "$1"
}

pass=$(field "$work/timing.csv" BM_GenerationPass_median real_time)
recording=$(field "$work/timing.csv" BM_HistoryRecordingPerGeneration_median real_time)
both=$(field "$work/timing.csv" BM_GenerationWithHistory_median real_time)
awk -v p="$pass" -v r="$recording" -v b="$both" 'BEGIN {
  share = 100 * r / p
  printf "  recording history per generation, 192 x 108: %.0f ns vs the generation pass %.1f us = %.2f %%  (target < 10 %%: %s)\n",
    r, p / 1e3, share, share < 10 ? "met" : "MISSED"
  printf "  generation with recording against without, same run: %.1f us vs %.1f us = %+.1f %%\n", b / 1e3, p / 1e3, 100 * (b / p - 1)
}'
history_mb=$(field "$work/memory.csv" BM_HistoryMemoryLongSession history_mb)
heap_mb=$(field "$work/memory.csv" BM_HistoryMemoryLongSession heap_mb)
reach=$(field "$work/memory.csv" BM_HistoryMemoryLongSession step_back_generations)
depth=$(field "$work/memory.csv" BM_HistoryMemoryLongSession undo_depth)
awk -v h="$history_mb" -v m="$heap_mb" -v s="$reach" -v d="$depth" 'BEGIN {
  printf "  history after 300 edits and 100,000 generations: %.1f MB counted, %.1f MB on the heap  (target <= 32 MB: %s)\n",
    h, m, (h <= 32 && m <= 32) ? "met" : "MISSED"
  printf "  still reachable then: %d generations back (target >= 1000: %s), %d edits to undo\n", s, (s >= 1000) ? "met" : "MISSED", d
}'

echo "== step back's reach in large worlds, history full (BM_StepBackReach, once each)"
"$history_bench" --benchmark_filter=BM_StepBackReach \
  --benchmark_out="$work/reach.csv" --benchmark_out_format=csv > /dev/null 2>&1
for side in 1024 4096; do
  for sparse in 0 1; do
    name="BM_StepBackReach/side:$side/sparse:$sparse"
    kind=$([ "$sparse" = 1 ] && echo "sparse (256 x 256 soup)" || echo "50 % soup")
    awk -v s="$side" -v k="$kind" -v cap=4096 \
      -v reach="$(field "$work/reach.csv" "$name" step_back_generations)" \
      -v run="$(field "$work/reach.csv" "$name" generations_run)" \
      -v mb="$(field "$work/reach.csv" "$name" history_mb)" \
      -v kept="$(field "$work/reach.csv" "$name" kept_world_mb)" \
      -v share="$(field "$work/reach.csv" "$name" recording_share)" 'BEGIN {
      how = (reach < run) ? "held to the budget" : (reach >= cap ? "the longest reach of any run" : "at least: the run was stopped after 90 s")
      printf "  %d x %d %-24s step back reaches %5d generations (%s); history %.1f MB, a kept world up to %.2f MB; recording = %.1f %% of the passes\n",
        s, s, k, reach, how, mb, kept, 100 * share }'
  done
done
