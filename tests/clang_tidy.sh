#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over every source file
# of src/ that the build at $1 compiles (its compile_commands.json); a
# finding fails the script. One job per core: nproc counts the cores the
# script may use.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: clang_tidy.sh BUILD-FOLDER}
echo "== clang-tidy over src/"
run-clang-tidy -p "$build" -j "$(nproc)" -quiet "$root/src/" >"$build/clang-tidy.log" 2>&1 || {
    grep -E 'error:|warning:' -A3 "$build/clang-tidy.log" | head -n 200
    echo "clang-tidy found faults in src/; its whole report is in $build/clang-tidy.log"
    exit 1
}
echo "clang-tidy: no findings"
