# Shell helpers the figure scripts share. Source it: . "$(dirname "$0")/figures-lib.sh"

# The value after KEY in a file of "key value" lines (viewer_bench's output).
figure() { awk -v key="$1" '$1 == key { print $2 }' "$2"; }

# "met" or "MISSED": VALUE OP (>= or <=) TARGET.
verdict() {
  awk -v v="$1" -v op="$2" -v t="$3" 'BEGIN { ok = (op == ">=") ? (v >= t) : (v <= t); print ok ? "met" : "MISSED" }'
}

# The median of the numbers on standard input, one per line.
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# run_loop_against NOW_BENCH BEFORE_BENCH WORLD SECONDS LABEL AGAINST: the
# run loop of two viewer_bench builds on one world, runs interleaved so the
# machine's changing load falls on both alike, medians of 5; prints both
# rates (wall clock, and per processor second) as ratios of the older
# build's, against the target of at least 0.95x.
run_loop_against() {
  local now_bench=$1 before_bench=$2 world=$3 seconds=$4 label=$5 against=$6
  local dir kind now before ratio what
  dir=$(mktemp -d)
  for build_name in now before; do
    : > "$dir/$build_name-rates"
    : > "$dir/$build_name-cpu"
  done
  for _ in 1 2 3 4 5; do
    for build_name in now before; do
      program=$([ "$build_name" = now ] && echo "$now_bench" || echo "$before_bench")
      "$program" "$world" "$seconds" > "$dir/run.txt"
      figure generations_per_second "$dir/run.txt" >> "$dir/$build_name-rates"
      figure generations_per_processor_second "$dir/run.txt" >> "$dir/$build_name-cpu"
    done
  done
  for kind in rates cpu; do
    now=$(median < "$dir/now-$kind")
    before=$(median < "$dir/before-$kind")
    ratio=$(awk -v n="$now" -v b="$before" 'BEGIN { printf "%.2f", n / b }')
    what=$([ "$kind" = rates ] && echo "generations/s" || echo "generations per processor second")
    echo "  $label: $now $what = ${ratio}x $against ($before;" \
      "medians of 5, interleaved)  (target >= 0.95x: $(verdict "$ratio" ">=" 0.95))"
  done
  rm -rf "$dir"
}
