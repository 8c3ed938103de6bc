# Shell helpers the figure scripts share. Source it: . "$(dirname "$0")/figures-lib.sh"

# The value after KEY in a file of "key value" lines (viewer_bench's output).
figure() { awk -v key="$1" '$1 == key { print $2 }' "$2"; }

# "met" or "MISSED": VALUE OP (>= or <=) TARGET.
verdict() {
  awk -v v="$1" -v op="$2" -v t="$3" 'BEGIN { ok = (op == ">=") ? (v >= t) : (v <= t); print ok ? "met" : "MISSED" }'
}

# The median of the numbers on standard input, one per line.
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
