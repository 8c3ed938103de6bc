#!/usr/bin/env bash
# Runs the benchmarks of a release build and prints the figures that matter,
# each beside its target:
#   - the fast generation pass, as the program dispatches it, against the
#     rule as worded (target >= 15x), and each build of the pass this
#     processor runs (baseline, AVX2) on the screen-sized grid,
#   - the fast pass per cell on 192 x 108 (target <= 1 ns), and per build
#     on 200 x 150 (AVX2 target <= 0.22 ns),
#   - the pass under random rules against Conway's (target >= 80 % of its
#     speed) and against the rule as worded (target >= 15x),
#   - painting a generation in which every cell changes into the world image
#     (target <= 0.3 ms),
#   - the real window (bench/viewer-figures.sh): generations and refreshes
#     per second on three worlds, start-up time and peak memory beside a
#     minimal window's, under Xvfb at 1920 x 1080 when xvfb-run is there,
#     otherwise on Qt's offscreen platform with a 1920 x 1080 screen.
#   - opening a pipe, /dev/zero and a 6 GB sparse file against opening the
#     largest world file: the time to the answer and the memory held.
#   - large worlds (bench/large-world-figures.sh): the window on a soup at
#     1024 x 1024 and 4096 x 4096 against bgolly on the same soup and torus,
#     and the peak memory at 4096 x 4096 against its target,
#   - history (bench/history-figures.sh): recording it per generation against
#     the generation pass, and its memory after a long session.
#   - the unbounded plane (bench/plane-figures.sh): the Gosper gun headless
#     against bgolly, its peak memory, and a dense soup per cell against the
#     wrap-around pass; and (bench/run-loop-figures.sh) the start-up world's
#     run loop against the code before the plane came to the window.
#   - naming objects (bench/census-figures.sh): the R-pentomino's census
#     against its generations alone, and --census 10000 on two cores.
#   - the rule families (bench/family-figures.sh): each family's cost per
#     cell and generation against the B/S pass, on the wrap-around world and
#     on the plane.
# Figures are medians of repeated runs; other work on the machine shows in them.
#
# With BEFORE_DIR (made by bench/build-before.sh), the window's figures and
# the pass are also measured for the code before that work, in this same run;
# with VIEWER_BENCH_BEFORE_VIEW (a viewer_bench made by bench/build-before.sh
# DIR ee870cf), the run loop against the code before the zoom and pan work;
# with PASS_BEFORE_SIZE (a generation_bench made by bench/build-before.sh DIR
# 520a75e), the default world's pass against the code before the world's size
# was chosen at run time (target: within 5 %); with VIEWER_BENCH_BEFORE_PLANE
# (a viewer_bench made by bench/build-before.sh DIR 9ef00c8), the start-up
# world's run loop against the code before the plane came to the window.
#
# Usage: bench/run-benchmarks.sh BUILD_DIR [BEFORE_DIR] [SECONDS_PER_WORLD]
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR [BEFORE_DIR] [SECONDS_PER_WORLD]}
before=${2:-}
seconds=${3:-5}
if [ -n "$before" ] && [ -x "$before/bench/viewer_bench" ] && [ -z "${VIEWER_BENCH_BEFORE:-}" ]; then
  export VIEWER_BENCH_BEFORE="$before/bench/viewer_bench"
fi
generation_bench="$build/bench/generation_bench"
viewer_bench="$build/bench/viewer_bench"
for program in "$generation_bench" "$viewer_bench" "$build/bench/minimal_window"; do
  [ -x "$program" ] || { echo "missing $program: build $build first" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Repetitions run in random order, so the machine's changing load falls on
# the fast pass and the reference alike.
echo "== generation_bench (medians of 5 repetitions in random order)"
"$generation_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_enable_random_interleaving=true \
  --benchmark_out="$work/generation.csv" --benchmark_out_format=csv 2>&1 | tee "$work/generation.txt"
echo

# Median real time of one benchmark in nanoseconds, looked up by the start
# of its name.
median_ns() {
  awk -F, -v want="\"$1" '
    index($1, want) == 1 && $1 ~ /_median"$/ {
      t = $3; unit = $5
      if (unit == "us") t *= 1e3; else if (unit == "ms") t *= 1e6; else if (unit == "s") t *= 1e9
      print t; exit
    }' "$work/generation.csv"
}

# verdict VALUE OP TARGET: "met" or "MISSED".
verdict() {
  awk -v v="$1" -v op="$2" -v t="$3" 'BEGIN {
    ok = (op == ">=") ? (v >= t) : (v <= t); print ok ? "met" : "MISSED" }'
}

echo "== figures"
echo "  fast pass dispatched to build: $(awk '$1 == "generation_kernel:" { print $2 }' "$work/generation.txt")"
for size in "192/rows:108" "200/rows:150"; do
  for rule in 1 0; do
    name="columns:$size/conway:$rule"
    fast=$(median_ns "BM_FastGeneration/$name")
    reference=$(median_ns "BM_ReferenceGeneration/$name")
    ratio=$(awk -v r="$reference" -v f="$fast" 'BEGIN { printf "%.1f", r / f }')
    label=$([ "$rule" = 1 ] && echo Conway || echo HighLife)
    printf '  fast pass vs reference, %-12s %-8s: %6.1f us vs %7.1f us = %5sx  (target >= 15x: %s)\n' \
      "${size/\/rows:/ x }" "$label" "$(awk -v f="$fast" 'BEGIN { print f / 1e3 }')" \
      "$(awk -v r="$reference" 'BEGIN { print r / 1e3 }')" "$ratio" "$(verdict "$ratio" ">=" 15)"
  done
done
fast192=$(median_ns "BM_FastGeneration/columns:192/rows:108/conway:1")
per_cell=$(awk -v f="$fast192" 'BEGIN { printf "%.2f", f / (192 * 108) }')
echo "  fast pass per cell, 192 x 108 Conway (whole generation, both layers): $per_cell ns  (target <= 1 ns: $(verdict "$per_cell" "<=" 1))"
reference192=$(median_ns "BM_ReferenceGeneration/columns:192/rows:108/conway:1")
# Each build of the pass the processor runs, by the BM_Kernel_<name> benchmarks.
kernels=$(awk -F, '$1 ~ /^"BM_Kernel_/ { sub(/^"BM_Kernel_/, "", $1); sub(/\/.*/, "", $1); print $1 }' \
  "$work/generation.csv" | sort -u)
for kernel in $kernels; do
  time=$(median_ns "BM_Kernel_$kernel/columns:192/rows:108/conway:1")
  awk -v k="$kernel" -v t="$time" -v r="$reference192" 'BEGIN {
    printf "    build %-9s 192 x 108 Conway: %6.1f us, %.2f ns per cell, %5.1fx the reference\n",
      k ":", t / 1e3, t / (192 * 108), r / t }'
done
# The largest grid, per build: the AVX2 build's target is 0.22 ns per cell.
for kernel in $kernels; do
  per_cell=$(awk -v t="$(median_ns "BM_Kernel_$kernel/columns:200/rows:150/conway:1")" \
    'BEGIN { printf "%.3f", t / (200 * 150) }')
  target=""
  [ "$kernel" = avx2 ] && target="  (target <= 0.22 ns: $(verdict "$per_cell" "<=" 0.22))"
  echo "    build $kernel: 200 x 150 Conway, whole generation (both layers): $per_cell ns per cell$target"
done
# Any other rule, as the program dispatches it, against Conway's rule on the
# same grid and against the rule as worded under the same rule.
conway200=$(median_ns "BM_FastGeneration/columns:200/rows:150/conway:1")
for index in 0 1 2 3; do
  rule=$(awk -v k="any_rule_$index:" '$1 == k { print $2 }' "$work/generation.txt")
  fast=$(median_ns "BM_AnyRuleGeneration/columns:200/rows:150/rule:$index")
  reference=$(median_ns "BM_AnyRuleReference/columns:200/rows:150/rule:$index")
  share=$(awk -v c="$conway200" -v f="$fast" 'BEGIN { printf "%.0f", 100 * c / f }')
  ratio=$(awk -v r="$reference" -v f="$fast" 'BEGIN { printf "%.1f", r / f }')
  printf '  any rule %-16s 200 x 150: %6.1f us = %3s%% of Conway'"'"'s speed (target >= 80%%: %s), %5sx the reference (target >= 15x: %s)\n' \
    "$rule" "$(awk -v f="$fast" 'BEGIN { print f / 1e3 }')" "$share" "$(verdict "$share" ">=" 80)" \
    "$ratio" "$(verdict "$ratio" ">=" 15)"
done
every=$(median_ns "BM_DrawChangesEveryCell")
every_ms=$(awk -v t="$every" 'BEGIN { printf "%.3f", t / 1e6 }')
echo "  DrawChanges, every cell changes, 192 x 108 cells: $every_ms ms  (target <= 0.3 ms: $(verdict "$every_ms" "<=" 0.3))"
after_us=$(awk -v t="$(median_ns "BM_DrawChangesAfterGeneration")" 'BEGIN { printf "%.1f", t / 1e3 }')
echo "  DrawChanges after an ordinary soup generation: $after_us us"
draw_world_us=$(awk -v t="$(median_ns "BM_DrawWorld/")" 'BEGIN { printf "%.1f", t / 1e3 }')
echo "  DrawWorld of a soup already on screen: $draw_world_us us"
step_us=$(awk -v t="$(median_ns "BM_StepOnce")" 'BEGIN { printf "%.1f", t / 1e3 }')
echo "  Simulation::StepOnce, StepDelay 0, painting only: $step_us us"
echo

if [ -n "$before" ] && [ -x "$before/bench/generation_bench" ]; then
  echo "== the pass before the fast-pass work, this run (200 x 150 Conway, medians of 5)"
  filter='BM_FastGeneration/columns:200/rows:150/conway:1'
  before_ns=$("$before/bench/generation_bench" --benchmark_filter="$filter" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2> /dev/null |
    awk -F, '$1 ~ /_median"$/ { print $3; exit }')
  now_ns=$(median_ns "$filter")
  awk -v b="$before_ns" -v n="$now_ns" 'BEGIN {
    printf "  before: %.3f ns per cell, now: %.3f ns per cell = %.2fx as fast\n", b / 30000, n / 30000, b / n }'
  echo
fi

if [ -n "${PASS_BEFORE_SIZE:-}" ] && [ -x "$PASS_BEFORE_SIZE" ]; then
  echo "== the default world's pass against the code before the world's size was chosen at run time (520a75e), this run"
  # Interleaved runs of both programs, medians: the load on the machine falls on both alike.
  filter='^BM_FastGeneration/columns:192/rows:108/conway:1/'
  : > "$work/pass-before"
  : > "$work/pass-now"
  for _ in 1 2 3 4 5; do
    for which in before now; do
      program=$([ "$which" = before ] && echo "$PASS_BEFORE_SIZE" || echo "$generation_bench")
      "$program" --benchmark_filter="$filter" --benchmark_min_time=0.5 --benchmark_format=csv 2> /dev/null |
        awk -F, '$1 ~ /BM_FastGeneration/ {
          t = $3; unit = $5
          if (unit == "us") t *= 1e3; else if (unit == "ms") t *= 1e6; else if (unit == "s") t *= 1e9
          print t }' >> "$work/pass-$which"
    done
  done
  middle() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
  awk -v b="$(middle < "$work/pass-before")" -v n="$(middle < "$work/pass-now")" 'BEGIN {
    printf "  192 x 108 Conway: before %.2f us, now %.2f us a generation = %.3fx the time  (target <= 1.05x: %s)\n",
      b / 1e3, n / 1e3, n / b, (n <= 1.05 * b) ? "met" : "MISSED" }'
  echo
fi

echo "== viewer_bench ($seconds s per world at speed 0, tail 50)"
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
figures="$(dirname "$0")/viewer-figures.sh"
cat > "$work/screen.json" << 'EOF'
{"screens":[{"name":"OFF1","x":0,"y":0,"width":1920,"height":1080,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}],"windowFrameMargins":false}
EOF
# Runs a command with a 1920 x 1080 screen: Xvfb when xvfb-run is there,
# otherwise Qt's offscreen platform.
on_screen() {
  if command -v xvfb-run > /dev/null; then
    xvfb-run -a -s "-screen 0 1920x1080x24" "$@"
  else
    QT_QPA_PLATFORM="offscreen:configfile=$work/screen.json" "$@"
  fi
}
if command -v xvfb-run > /dev/null; then
  echo "  platform: Xvfb 1920 x 1080 (xvfb-run)"
else
  echo "  platform: offscreen, one 1920 x 1080 screen (no xvfb-run)"
fi
on_screen bash "$figures" "$build" "$seconds"
echo "== the view: Fit World on a large soup, the run loop against the code before the view work"
on_screen bash "$(dirname "$0")/view-figures.sh" "$build" "$seconds"
echo "== large worlds: the window against bgolly on the same soup and torus"
on_screen bash "$(dirname "$0")/large-world-figures.sh" "$build"
echo

echo "== file_open_bench (files that are not world files, against the largest world file; a 4096 x 4096 RLE soup)"
QT_QPA_PLATFORM=offscreen "$build/bench/file_open_bench" --benchmark_filter=-RleSoup \
  --benchmark_out="$work/files.csv" --benchmark_out_format=csv 2>&1 | tee "$work/files.txt"
QT_QPA_PLATFORM=offscreen "$build/bench/file_open_bench" --benchmark_filter=RleSoup \
  --benchmark_out="$work/soup.csv" --benchmark_out_format=csv 2>&1 | tee "$work/soup.txt"
# file_field NAME COLUMN [CSV]: one column of one benchmark's CSV row, found by the header's name.
file_field() {
  awk -F, -v want="\"$1\"" -v column="$2" '
    /^name,/ { for (i = 1; i <= NF; ++i) { gsub(/"/, "", $i); index_of[$i] = i }; next }
    $1 == want { print $index_of[column]; exit }' "${3:-$work/files.csv}"
}
world_us=$(file_field BM_OpenLargestWorld real_time)
for kind in DevZero Pipe Sparse6GB; do
  awk -v k="$kind" -v t="$(file_field "BM_Open$kind" real_time)" -v w="$world_us" \
    -v b="$(file_field "BM_Open$kind" buffered_kb)" 'BEGIN {
    printf "  open %-10s %9.1f us = %6.3fx the largest world file, %5.0f KB held\n", k ":", t, t / w, b }'
done
for kind in Open Save; do
  awk -v k="$kind" -v t="$(file_field "BM_${kind}RleSoup4096/iterations:3" real_time "$work/soup.csv")" \
    -v p="$(file_field "BM_${kind}RleSoup4096/iterations:3" processor_ms "$work/soup.csv")" 'BEGIN {
    line = sprintf("  %s the 4096 x 4096 50 %% RLE soup (12 MB) in the window: %.0f ms, %.0f ms of processor time (all threads)", tolower(k), t, p)
    if (k == "Open") line = line sprintf("  (target well under 1 s, here < 0.5 s of processor time: %s)", (p < 500) ? "met" : "MISSED")
    print line }'
done

echo
bash "$(dirname "$0")/history-figures.sh" "$build"

echo
echo "== the hashed plane against bgolly -a HashLife on the same pattern files (whole processes, medians of 11)"
bash "$(dirname "$0")/hashlife-figures.sh" "$build"

echo
echo "== the window hyper-running the Gosper gun at Fit Pattern (target: >= 30 refreshes a second), and Go to Generation 10^9 of it (target: under a second)"
cat > "$work/hyper-screen.json" << 'EOF'
{"screens":[{"name":"OFF1","x":0,"y":0,"width":1920,"height":1080,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}],"windowFrameMargins":false}
EOF
QT_QPA_PLATFORM="offscreen:configfile=$work/hyper-screen.json" "$build/bench/hyper_window_bench"

echo
bash "$(dirname "$0")/plane-figures.sh" "$build"
on_screen bash "$(dirname "$0")/run-loop-figures.sh" "$build" "$seconds"

echo
bash "$(dirname "$0")/census-figures.sh" "$build"

echo
bash "$(dirname "$0")/family-figures.sh" "$build"

echo
echo "== the pattern library: opening its window with every picture drawn"
QT_QPA_PLATFORM=offscreen "$build/bench/library_bench" \
  --benchmark_out="$work/library.csv" --benchmark_out_format=csv 2>&1 | tee "$work/library.txt"
awk -v t="$(file_field BM_OpenLibraryWindow open_ms "$work/library.csv")" 'BEGIN {
  printf "  the library opens in %.1f ms (target under 300 ms: %s)\n", t, (t < 300) ? "met" : "MISSED" }'
