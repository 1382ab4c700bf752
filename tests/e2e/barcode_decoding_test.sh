#!/usr/bin/env bash
# Prints the bundled article labels with --print, renders the sheet at 300 dpi
# and reads every barcode back with real decoders: EAN-13, Code 128 and QR
# with zbarimg, Data Matrix with dmtxread, each compared with the record it
# was printed from. Then the other kinds, a wrong check digit, and the
# preview's codes.
# Usage: barcode_decoding_test.sh ORVANTI EXAMPLES_FOLDER
program=$1
examples=$2
source "$(dirname "$0")/checks.sh"
need pdftoppm pdftotext zbarimg dmtxread
make_scratch
cd "$scratch/examples"

print() { "$program" --print "$@" 2>"$scratch/messages" || fail "--print $* ended with status $?: $(cat "$scratch/messages")"; }

# field N of every record of a data file: five header lines, then 20 lines a record.
fields() { tr -d '\r' <"$1" | awk -v n="$2" 'NR > 5 && (NR - 6) % 20 == n - 1'; }

# What the labels must show: the article number as Code 128, the EAN, the web
# address as QR and "number/batch" as Data Matrix.
fields artikel.dat 1 | sed 's/^/CODE-128:/' >"$scratch/expected"
fields artikel.dat 4 | sed 's/^/EAN-13:/' >>"$scratch/expected"
fields artikel.dat 5 | sed 's/^/QR-Code:/' >>"$scratch/expected"
paste -d / <(fields artikel.dat 1) <(fields artikel.dat 6) >"$scratch/expected-matrix"
records=$(fields artikel.dat 1 | wc -l)
[ "$records" -ge 4 ] || fail "artikel.dat holds $records records"

# decode PNG: the zbarimg symbols of an image, sorted, one per line.
decode() { zbarimg -q "$1" 2>/dev/null | sort || true; }
# decode_matrix PNG COUNT: the Data Matrix contents of an image, sorted.
decode_matrix() { dmtxread -n -N "$2" -m 60000 "$1" 2>/dev/null | sort || true; }

expect_same() {
    diff <(sort "$1") <(echo "$2") >"$scratch/diff" || fail "$3 read differently (< expected, > read):
$(cat "$scratch/diff")"
}

print labels.pdf --form artikel.frm --data artikel.dat
expect_pages labels.pdf 1
pdftoppm -r 300 -png -singlefile labels.pdf sheet
expect_same "$scratch/expected" "$(decode sheet.png)" "the EAN-13, Code 128 and QR codes"
expect_same "$scratch/expected-matrix" "$(decode_matrix sheet.png "$records")" "the Data Matrix codes"
# The codes are drawn, not written: the only text left is the label's own.
expect_text labels.pdf 1 'Art\.-Nr\. 10001 · Charge CH-2026-0401'
expect_no_text labels.pdf 1 'https://'

# The other kinds zbarimg reads, one a line of a text file (slot 60 of an
# otherwise empty form): EAN-8 given without its check digit, UPC-A (read as
# the EAN-13 it is part of), Code 39, ITF-14 and GS1-128 (read without its
# brackets).
printf '%s\r\n' '#Strichcode(EAN8,300,150) 4006381' '#Strichcode(UPCA,400,150) 036000291452' \
    '#Strichcode(code39,600,150) ABC-123' '#Strichcode(ITF14,600,150) 15400141288763' \
    '#Strichcode(GS1-128,700,150) [01]04006381333931[10]ABC12' >codes.txt
awk -v x=2387 -v y=2388 -v file=2393 -v step=2399 'BEGIN {
    for (n = 1; n <= 25 + 69 * 40; n++) {
        v = n == 1 ? "Version 1.11" : n == x || n == y ? 200 : n == file ? "codes.txt" : n == step ? 400 : ""
        printf "%s\r\n", v
    } }' >codes.frm
# At coarse device resolutions too, where a module is a pixel or two.
printf '%s\n' EAN-8:40063812 EAN-13:0036000291452 CODE-39:ABC-123 I2/5:15400141288763 \
    CODE-128:010400638133393110ABC12 >"$scratch/expected-kinds"
for dpi in 72 100 300; do
    print kinds.pdf --form codes.frm --range 1-1 --dpi $dpi
    pdftoppm -r 300 -png -singlefile kinds.pdf kinds
    expect_same "$scratch/expected-kinds" "$(decode kinds.png)" "EAN-8, UPC-A, Code 39, ITF-14 and GS1-128 at --dpi $dpi"
done

# A wrong check digit in the first record: one message for the slot, its
# number printed as text, the other EANs still codes.
first_ean=$(fields artikel.dat 4 | head -1)
wrong_ean=${first_ean%?}$(((${first_ean: -1} + 1) % 10))
sed "s/^$first_ean\r\$/$wrong_ean\r/" artikel.dat >wrong.dat
print wrong.pdf --form artikel.frm --data wrong.dat
[ "$(grep -c 'kann nicht erzeugt werden' "$scratch/messages")" = 1 ] ||
    fail "expected one message about the wrong check digit: $(cat "$scratch/messages")"
grep -q "Der Strichcode EAN13 $wrong_ean" "$scratch/messages" || fail "the message does not name the code: $(cat "$scratch/messages")"
expect_text wrong.pdf 1 "^ *$wrong_ean"
pdftoppm -r 300 -png -singlefile wrong.pdf wrong
[ "$(decode wrong.png | grep -c '^EAN-13:')" = $((records - 1)) ] || fail "the other EAN codes were not printed"

# The preview draws the same codes at the screen's resolution; scrolled 6 cm
# to the right it shows the QR and Data Matrix codes of the first record.
"$program" --preview preview.png --form artikel.frm --data artikel.dat --scroll 6,0 2>>"$scratch/messages" ||
    fail "--preview ended with status $?"
expect_same <(fields artikel.dat 5 | head -1 | sed 's/^/QR-Code:/') "$(decode preview.png)" "the preview's QR code"
expect_same <(paste -d / <(fields artikel.dat 1) <(fields artikel.dat 6) | head -1) "$(decode_matrix preview.png 1)" \
    "the preview's Data Matrix code"
echo "PASS"
