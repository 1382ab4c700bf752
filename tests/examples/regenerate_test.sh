#!/usr/bin/env bash
# make_examples.py is a second writer of the form, data and article files:
# it must still write exactly the example files that are committed.
# Usage: regenerate_test.sh EXAMPLES_FOLDER
set -euo pipefail
examples=$1
if ! command -v python3 >/dev/null 2>&1; then
    echo "SKIP: python3 is not installed"
    [ "${CI:-}" = true ] && { echo "FAIL: the CI machine must run this test" >&2; exit 1; }
    exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
(cd "$scratch" && python3 "$examples/make_examples.py")
written=0
for file in "$scratch"/*; do
    name=$(basename "$file")
    cmp "$file" "$examples/$name" || { echo "FAIL: make_examples.py writes another $name than the one in examples/" >&2; exit 1; }
    written=$((written + 1))
done
[ "$written" -gt 0 ] || { echo "FAIL: make_examples.py wrote no file" >&2; exit 1; }
echo "PASS: $written files written as committed"
