#!/usr/bin/env bash
# Builds the program, its Qt services and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer, checks src/ with clang-tidy, runs the headless
# and the Qt-level tests (offscreen), then runs every fuzz target for a
# bounded time (FUZZ_SECONDS, 60 by default) on a copy of its seed corpus.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-sanitize"
seconds="${FUZZ_SECONDS:-60}"
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DORVANTI_QT=ON -DORVANTI_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$sanitizers -fsanitize=fuzzer-no-link" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers"
cmake --build "$build"

"$root/tests/clang_tidy.sh" "$build"

echo "== unit tests under AddressSanitizer and UndefinedBehaviorSanitizer"
"$build/tests/unit_tests" --gtest_brief=1

echo "== Qt-level tests under AddressSanitizer and UndefinedBehaviorSanitizer"
QT_QPA_PLATFORM=offscreen "$build/tests/qt_tests" --gtest_brief=1

# A finding fails the script: its input is kept in build-sanitize/fuzz-findings/.
findings="$build/fuzz-findings"
mkdir -p "$findings"
for target in "$build"/tests/fuzz_*; do
    name=$(basename "$target")
    corpus=$(mktemp -d)
    log=$(mktemp)
    cp -r "$root/tests/fuzz/corpus/$name/." "$corpus/"
    echo "== $name for $seconds s"
    status=0
    "$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$findings/$name-" "$corpus" >"$log" 2>&1 || status=$?
    grep -E 'stat::number_of_executed_units|Done' "$log" || true
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$log"
        echo "$name found a fault (status $status); its input is in $findings"
        exit 1
    fi
    rm -rf "$corpus" "$log"
done
echo "sanitizers and fuzzers: all passed"
