#!/usr/bin/env bash
# Writes the template of the message catalogue from the sources to FILE:
# every German text given to tr, trUtf8, trKey or trIn.
# Usage: po/extract.sh FILE
set -euo pipefail
cd "$(dirname "$0")/.."
version=$(sed -n 's/^project(orvanti VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
mapfile -t sources < <(find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)
xgettext --language=C++ --from-code=UTF-8 --keyword=tr --keyword=trUtf8 --keyword=trKey --keyword=trIn:1c,2 \
    --sort-by-file --package-name=orvanti --package-version="$version" --msgid-bugs-address= \
    --output="$1" "${sources[@]}" 2> >(grep -v -e 'msgid-bugs-address' -e 'Makevars' -e 'MSGID_BUGS_ADDRESS' \
    -e 'specify an --msgid' >&2)
