#!/usr/bin/env bash
# The hashed plane against bgolly's hashed algorithm (bgolly -a HashLife -m N
# -i N: one jump of N generations) on the same pattern files, each program a
# process of its own, taken in turns so the machine's load falls on both:
# the whole process's time (start, reading, the jump, the answer) and its
# peak memory, medians of ROUNDS rounds. Targets: equal populations, no more
# time than bgolly, under 1 GB each. Each pattern is also run through the
# viewer's own command line (--algorithm hashlife), as a user runs it: its
# time adds the start of a Qt program, shown on its own as --version's.
#
# Usage: bench/hashlife-figures.sh BUILD_DIR [ROUNDS]
set -euo pipefail
. "$(dirname "$0")/figures-lib.sh"

build=${1:?usage: $0 BUILD_DIR [ROUNDS]}
rounds=${2:-11}
bench="$build/bench/hashlife_bench"
viewer="$build/ui/lifeviewer"
patterns="$(dirname "$0")/patterns"
[ -x "$bench" ] || { echo "missing $bench: build $build first" >&2; exit 1; }
[ -x "$viewer" ] || { echo "missing $viewer: build $build first" >&2; exit 1; }
command -v bgolly > /dev/null || { echo "  bgolly is missing (scripts/install-deps.sh bench installs golly)"; exit 0; }
[ -x /usr/bin/time ] || { echo "  /usr/bin/time is missing (scripts/install-deps.sh bench installs it)"; exit 0; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name, file, generations: as hashlife_bench names them.
jumps=(
  "gosper_gun_2^60 gosper-gun.rle 1152921504606846976"
  "line39_2^30 line39.rle 1073741824"
  "switch_engine_seed_2^30 switch-engine-seed.rle 1073741824"
  "r_pentomino_2^30 r-pentomino.rle 1073741824"
  "soup256_2^16 soup256.rle 65536"
)

# timed OUT COMMAND...: the command's output in OUT, its wall seconds
# printed, by bash's clock to the microsecond (time's own is to 10 ms, as
# long as some of these runs take, and time itself would be counted).
timed() {
  local out=$1
  shift
  local start=$EPOCHREALTIME
  "$@" > "$out" 2>&1
  local end=$EPOCHREALTIME
  awk -v s="${start/,/.}" -v e="${end/,/.}" 'BEGIN { printf "%.6f\n", e - s }'
}

# peak OUT COMMAND...: the command's peak memory in kB, from one run under time.
peak() {
  local out=$1
  shift
  /usr/bin/time -f "%M" -o "$work/time" "$@" > "$out" 2>&1
  cat "$work/time"
}

total_ours=0
total_theirs=0
total_viewer=0
for jump in "${jumps[@]}"; do
  read -r name file generations <<< "$jump"
  : > "$work/ours"
  : > "$work/theirs"
  : > "$work/viewer"
  ours=("$bench" --benchmark_filter="^${name//^/\\^}/")
  theirs=(bgolly -a HashLife -m "$generations" -i "$generations" "$patterns/$file")
  viewing=("$viewer" --algorithm hashlife --generations "$generations" "$patterns/$file")
  for _ in $(seq "$rounds"); do
    timed "$work/ours.out" "${ours[@]}" >> "$work/ours"
    timed "$work/theirs.out" "${theirs[@]}" >> "$work/theirs"
    timed "$work/viewer.out" "${viewing[@]}" >> "$work/viewer"
  done
  ours_s=$(median < "$work/ours")
  theirs_s=$(median < "$work/theirs")
  viewer_s=$(median < "$work/viewer")
  ours_mb=$(awk '{ print $1 / 1024 }' <<< "$(peak "$work/ours.out" "${ours[@]}")")
  theirs_mb=$(awk '{ print $1 / 1024 }' <<< "$(peak "$work/theirs.out" "${theirs[@]}")")
  viewer_mb=$(awk '{ print $1 / 1024 }' <<< "$(peak "$work/viewer.out" "${viewing[@]}")")
  ours_population=$(sed -n 's/.*population \([0-9]*\).*/\1/p' "$work/ours.out" | tail -1)
  theirs_population=$(tail -1 "$work/theirs.out" | sed 's/.*: //; s/,//g')
  viewer_population=$(tail -1 "$work/viewer.out" | sed 's/.*: //')
  same=$([ -n "$ours_population" ] && [ "$ours_population" = "$theirs_population" ] && echo met || echo MISSED)
  viewer_same=$([ -n "$viewer_population" ] && [ "$viewer_population" = "$theirs_population" ] && echo met || echo MISSED)
  ratio=$(awk -v o="$ours_s" -v t="$theirs_s" 'BEGIN { printf "%.2f", (t > 0) ? o / t : 0 }')
  viewer_ratio=$(awk -v o="$viewer_s" -v t="$theirs_s" 'BEGIN { printf "%.2f", (t > 0) ? o / t : 0 }')
  printf '  %-24s %7.4f s vs bgolly %7.4f s = %sx its time (target <= 1: %s); population %s vs %s (equal: %s); peak %5.0f MB vs %5.0f MB (target < 1024 MB: %s)\n' \
    "$name:" "$ours_s" "$theirs_s" "$ratio" "$(verdict "$ratio" "<=" 1)" "${ours_population:-?}" "$theirs_population" "$same" \
    "$ours_mb" "$theirs_mb" "$(verdict "$ours_mb" "<=" 1023)"
  printf '  %-24s %7.4f s = %sx bgolly'"'"'s time; population %s (equal: %s); peak %5.0f MB (under 1024 MB: %s)\n' \
    "  the viewer's own:" "$viewer_s" "$viewer_ratio" "${viewer_population:-?}" "$viewer_same" "$viewer_mb" \
    "$(verdict "$viewer_mb" "<=" 1023)"
  total_ours=$(awk -v a="$total_ours" -v b="$ours_s" 'BEGIN { print a + b }')
  total_theirs=$(awk -v a="$total_theirs" -v b="$theirs_s" 'BEGIN { print a + b }')
  total_viewer=$(awk -v a="$total_viewer" -v b="$viewer_s" 'BEGIN { print a + b }')
done
ratio=$(awk -v o="$total_ours" -v t="$total_theirs" 'BEGIN { printf "%.2f", o / t }')
echo "  all five: $(printf '%.4f' "$total_ours") s vs bgolly $(printf '%.4f' "$total_theirs") s = ${ratio}x its time (target <= 1: $(verdict "$ratio" "<=" 1))"
ratio=$(awk -v o="$total_viewer" -v t="$total_theirs" 'BEGIN { printf "%.2f", o / t }')
: > "$work/start"
for _ in $(seq "$rounds"); do timed "$work/start.out" "$viewer" --version >> "$work/start"; done
echo "  all five through the viewer's command line: $(printf '%.4f' "$total_viewer") s = ${ratio}x bgolly's time; the viewer's start alone (--version): $(printf '%.4f' "$(median < "$work/start")") s a run"
