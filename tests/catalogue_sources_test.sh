#!/usr/bin/env bash
# The committed template holds exactly the texts of the sources, and every
# catalogue translates all of them, none fuzzy.
# Usage: catalogue_sources_test.sh PO_FOLDER
set -euo pipefail
po=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
bash "$po/extract.sh" "$scratch/fresh.pot"
texts() { msgcat --no-location --no-wrap --sort-output "$1" | sed '/^"POT-Creation-Date/d'; }
diff <(texts "$po/orvanti.pot") <(texts "$scratch/fresh.pot") ||
    { echo "FAIL: po/orvanti.pot is not the sources' template: cmake --build build --target update-translations"; exit 1; }
for catalogue in "$po"/*.po; do
    msgcmp "$catalogue" "$scratch/fresh.pot" || { echo "FAIL: $catalogue lacks translations"; exit 1; }
    statistics=$(LC_ALL=C msgfmt --statistics -o /dev/null "$catalogue" 2>&1)
    case $statistics in
        *fuzzy* | *untranslated*) echo "FAIL: $catalogue: $statistics"; exit 1 ;;
    esac
done
echo "PASS"
