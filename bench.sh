#!/usr/bin/env bash
# Builds the benchmark program in release (build-bench/) and prints its
# figures, one line per benchmark ("3d frame: S ms", ...). Arguments pick
# benchmarks by name (3d); none runs them all.
set -euo pipefail
top="$(cd "$(dirname "$0")" && pwd)"
cd "$top"
dir="${KORVANTA_BENCH_DIR:-build-bench}"
if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$dir" --target korvanta_bench -j "${KORVANTA_JOBS:-4}" >/dev/null
"$dir/bench/korvanta_bench" "$@"
