#!/usr/bin/env bash
# The label sheets on the command line: --sheets lists them, --sheet puts one
# into the form of a print or a preview, an unknown one is refused.
# Usage: sheet_command_line_test.sh ORVANTI EXAMPLES_FOLDER
program=$1
examples=$2
source "$(dirname "$0")/checks.sh"
need pdfinfo pdftotext
make_scratch
cd "$scratch/examples"
tab=$'\t'

# The catalogue where it is installed, else the built-in sheets: both know it.
"$program" --sheets 3474 >"$scratch/listed" 2>"$scratch/messages" ||
    fail "--sheets 3474 ended with status $?: $(cat "$scratch/messages")"
grep -q "^Zweckform 3474${tab}A4${tab}70${tab}37${tab}3${tab}8${tab}0${tab}0${tab}" "$scratch/listed" ||
    fail "--sheets 3474 lists no 70 x 37 mm, 3 x 8 sheet: $(cat "$scratch/listed")"

# Without a catalogue the twenty built-in sheets.
mkdir "$scratch/no-catalogue"
export ORVANTI_SHEETS=$scratch/no-catalogue
[ "$("$program" --sheets | wc -l)" = 20 ] || fail "without a catalogue --sheets does not list 20 sheets"
status=0
"$program" --sheets Bierdeckel >/dev/null 2>"$scratch/none" || status=$?
[ "$status" -eq 1 ] || fail "--sheets without a match ended with status $status"
grep -q 'Kein Etikettenbogen passt zu "Bierdeckel"' "$scratch/none" || fail "no message: $(cat "$scratch/none")"

# 70 x 32 mm, 3 x 8, starting 20.5 mm down: the sender line 4.5 mm below.
"$program" --print sheet.pdf --sheet "Zweckform 3422" 2>>"$scratch/messages" ||
    fail "--print --sheet ended with status $?: $(cat "$scratch/messages")"
expect_pages sheet.pdf 2
expect_word_at sheet.pdf 1 Kontor 6 25
cmp -s default.frm "$examples/default.frm" || fail "printing on a sheet changed default.frm"

"$program" --preview sheet.png --sheet "zweckform 3474" 2>>"$scratch/messages" ||
    fail "--preview --sheet ended with status $?: $(cat "$scratch/messages")"
[ -s sheet.png ] || fail "--preview --sheet wrote no picture"

# An unknown sheet: status 2, a message, no PDF.
status=0
"$program" --print unknown.pdf --sheet "Zweckform 9999" 2>"$scratch/unknown" || status=$?
[ "$status" -eq 2 ] || fail "an unknown sheet gave status $status"
grep -q 'Den Etikettenbogen "Zweckform 9999" gibt es nicht' "$scratch/unknown" ||
    fail "no message about the unknown sheet: $(cat "$scratch/unknown")"
[ ! -e unknown.pdf ] || fail "an unknown sheet left a PDF"
echo "PASS"
