#!/usr/bin/env bash
# Fails when a C++ file of the repository differs from what .clang-format
# makes of it, and names the files; `git clang-format` (for the lines of a
# change) or `clang-format -i FILE` mends them.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format is not installed" >&2; exit 1; }
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    list_sources() { git ls-files -z -- '*.cpp' '*.h'; }
else
    list_sources() { find src tests benchmarks \( -name '*.cpp' -o -name '*.h' \) -print0; }
fi
unformatted=()
while IFS= read -r -d '' file; do
    clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done < <(list_sources)
if [ "${#unformatted[@]}" -gt 0 ]; then
    printf 'not formatted as .clang-format says: %s\n' "${unformatted[@]}" >&2
    exit 1
fi
