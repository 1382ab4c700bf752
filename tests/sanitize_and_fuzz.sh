#!/usr/bin/env bash
# Builds the program's logic and its headless tests with AddressSanitizer and
# UndefinedBehaviorSanitizer, runs the tests, then runs every fuzz target for
# a bounded time (FUZZ_SECONDS, 60 by default) on a copy of its seed corpus.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-sanitize"
seconds="${FUZZ_SECONDS:-60}"
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DORVANTI_QT=OFF -DORVANTI_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$sanitizers -fsanitize=fuzzer-no-link" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers"
cmake --build "$build"

echo "== unit tests under AddressSanitizer and UndefinedBehaviorSanitizer"
"$build/tests/unit_tests" --gtest_brief=1

for target in "$build"/tests/fuzz_*; do
    name=$(basename "$target")
    corpus=$(mktemp -d)
    cp -r "$root/tests/fuzz/corpus/$name/." "$corpus/"
    echo "== $name for $seconds s"
    "$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 "$corpus" 2>&1 |
        grep -E 'stat::number_of_executed_units|ERROR|SUMMARY|Done' || true
    test "${PIPESTATUS[0]}" -eq 0
    rm -rf "$corpus"
done
echo "sanitizers and fuzzers: all passed"
