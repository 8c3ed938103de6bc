#!/usr/bin/env bash
# Builds viewer_bench and generation_bench of the code as it stood before the
# one-paint-path and fast-pass work (commit 058207e), or before another
# commit given, with today's viewer_bench.cpp, so that run-benchmarks.sh
# compares both in one run on this machine instead of against figures taken
# on another one. (ee870cf: the code before the zoom and pan work; 520a75e:
# the code before the world's size was chosen at run time.)
# Does nothing when they are already built; prints why and succeeds when the
# commit is not in this clone.
#
# Builds share the machine: at most BUILD_JOBS jobs (6), none started while
# the load is above BUILD_LOAD (14).
#
# Usage: bench/build-before.sh OUT_DIR [COMMIT]
set -euo pipefail

out=${1:?usage: $0 OUT_DIR [COMMIT]}
commit=${2:-058207e}
[ -x "$out/bench/viewer_bench" ] && [ -x "$out/bench/generation_bench" ] && exit 0
root=$(cd "$(dirname "$0")/.." && pwd)
if ! git -C "$root" cat-file -e "$commit^{commit}" 2> /dev/null; then
  echo "build-before: commit $commit is not in this clone; the kept figures stand in" >&2
  exit 0
fi
caps=(-- -j"${BUILD_JOBS:-6}" -l"${BUILD_LOAD:-14}")
src="$out/src"
rm -rf "$src"
mkdir -p "$src"
git -C "$root" archive "$commit" | tar -x -C "$src"
cp "$root/bench/viewer_bench.cpp" "$src/bench/"
cmake -S "$src" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$out" --target generation_bench "${caps[@]}" > /dev/null
# Today's viewer_bench where it still builds against the older tree, else
# the tree's own (its worlds and figures are the same).
if ! cmake --build "$out" --target viewer_bench "${caps[@]}" > /dev/null 2>&1; then
  git -C "$root" show "$commit:bench/viewer_bench.cpp" > "$src/bench/viewer_bench.cpp"
  cmake --build "$out" --target viewer_bench "${caps[@]}" > /dev/null
fi
