#!/usr/bin/env bash
# Prints the bundled examples with --print and reads the PDFs back: the labels,
# the invoice with its article lines and totals, the list; then the failures a
# user meets on the command line.
# Usage: print_command_line_test.sh ORVANTI EXAMPLES_FOLDER
program=$1
examples=$2
source "$(dirname "$0")/checks.sh"
need pdfinfo pdftotext convert
make_scratch
cd "$scratch/examples"
# No print server: the preview's paper is A4, whatever printer the machine
# has (another test adds a CUPS queue while this one may run).
export CUPS_SERVER=$scratch/no-print-server

print() { "$program" --print "$@" 2>>"$scratch/messages" || fail "--print $* ended with status $?: $(cat "$scratch/messages")"; }

# 30 addresses on labels of 3 x 8: two sheets, the last address on the second.
print labels.pdf
expect_pages labels.pdf 2
expect_text labels.pdf 1 'Kontor Hansen · Speicherstadt 4 · 20457 Hamburg'
expect_text labels.pdf 1 'Frau Helga Brandt'
expect_no_text labels.pdf 1 'Jan Petersen'
expect_text labels.pdf 2 'Herrn Jan Petersen'

# One invoice per record of the range, the number counting up.
print invoice.pdf --form rechnung.frm --range 1-3
expect_pages invoice.pdf 3
expect_word_at invoice.pdf 1 Rechnung 20 100
expect_word_at invoice.pdf 1 Frau 20 62
expect_text invoice.pdf 1 'Frau Helga Brandt'
expect_text invoice.pdf 1 'Rechnung Nr\. 2026101'
expect_text invoice.pdf 3 'Rechnung Nr\. 2026103'
expect_text invoice.pdf 2 'Herrn Jürgen Albers'
expect_text invoice.pdf 3 'Tischlerei Holzwerk GmbH'
# Record 1 orders 2 of article 1 and 4 of article 3.
expect_text invoice.pdf 1 '^ *2 +1 +Versandetiketten 70 x 37 mm, 100 Blatt +18\.90 +37\.8$'
expect_text invoice.pdf 1 '^ *4 +3 +Ordnerrücken-Etiketten, 10 Blatt +4\.25 +17$'
expect_text invoice.pdf 1 'Summe netto: +54\.8 EUR'
expect_text invoice.pdf 1 'Rechnungsbetrag: +65\.21 EUR'
expect_no_text invoice.pdf 2 'Versandetiketten'

# A selection beyond the last record prints the last one and says so.
print last.pdf --selection 31
expect_pages last.pdf 1
expect_text last.pdf 1 'Herrn Jan Petersen'
expect_no_text last.pdf 1 'Helga Brandt'
grep -q 'Warnung: --selection 31 liegt hinter der letzten Position 30' "$scratch/messages" ||
    fail "no warning for --selection 31: $(cat "$scratch/messages")"

# All 30 addresses on one page.
print list.pdf --form liste.frm
expect_pages list.pdf 1
expect_text list.pdf 1 'Kundenliste · Stand [0-9]{2}\.[0-9]{2}\.[0-9]{2}'
expect_text list.pdf 1 'Frau Helga Brandt +Mühlenweg 12 +20095 +Hamburg +K-1001'
expect_text list.pdf 1 'Herrn Jan Petersen +Hafenstraße 33 +50667 +Köln +K-1030'
[ "$(pdftotext list.pdf - | grep -c '^K-10[0-9][0-9]$')" = 30 ] || fail "the list does not show 30 customer numbers"

# A mail merge longer than the record store, on a sheet whose first ten
# labels are gone: every row once, in one document, no progress off a terminal.
awk 'BEGIN { print "Firma;Name;Straße;PLZ;Ort"; for (r = 1; r <= 2500; r++) printf "Firma %d GmbH;Frau Test %d;Weg %d;20095;Hamburg\r\n", r, r, r }' \
    >adressen.csv
print merge.pdf --csv adressen.csv --csv-header --first-label 11
expect_pages merge.pdf 105
[ "$(pdftotext merge.pdf - | grep -c '^Firma [0-9]* GmbH$')" = 2500 ] || fail "the merge does not show 2500 rows"
[ "$(pdftotext -f 1 -l 1 merge.pdf - | grep -c '^Firma [0-9]* GmbH$')" = 14 ] || fail "the first sheet does not begin at label 11"
expect_text merge.pdf 43 'Firma 1000 GmbH'
expect_text merge.pdf 43 'Firma 1001 GmbH'
expect_text merge.pdf 105 'Firma 2500 GmbH'
! grep -q 'Zeilen' "$scratch/messages" || fail "progress was written off a terminal"
! grep -q 'ragt' "$scratch/messages" || fail "a merge whose texts fit was said to run over: $(cat "$scratch/messages")"

# One name too long for its label: told once on standard error, the status
# stays 0 and the label is printed.
awk 'BEGIN { print "Firma;Name;Straße;PLZ;Ort"; for (r = 1; r <= 30; r++) printf "Firma %d GmbH;%s;Weg %d;20095;Hamburg\r\n", r, r == 17 ? "Frau Hochwohlgeboren Adelheid Freifrau von und zu Sonnenberg-Lichtenstein" : "Frau Test " r, r }' \
    >lang.csv
: >"$scratch/messages"
print long.pdf --csv lang.csv --csv-header
[ "$(grep -c 'ragt' "$scratch/messages")" = 1 ] || fail "expected one message about the long name: $(cat "$scratch/messages")"
grep -q '^orvanti: Text ragt über das Etikett hinaus: Datensatz 17, Feld [0-9]*$' "$scratch/messages" ||
    fail "the message does not name record 17: $(cat "$scratch/messages")"
expect_text long.pdf 1 'Sonnenberg'

# UTF-16 with its byte-order mark is text, either end first; a NUL in a
# value is a blank and said.
for wide in UTF-16LE UTF-16BE; do
    { printf '\xef\xbb\xbf'; printf 'Firma;Name\r\nM\xc3\xbcller\0 GmbH;Frau Wei\xc3\x9f\r\n'; } |
        iconv -f UTF-8 -t "$wide" >breit.csv
    : >"$scratch/messages"
    print wide.pdf --csv breit.csv --csv-header
    expect_text wide.pdf 1 'Müller +GmbH'
    expect_text wide.pdf 1 'Frau Weiß'
    grep -q '1 Wert mit Nullzeichen: Nullzeichen durch Leerzeichen ersetzt' "$scratch/messages" ||
        fail "$wide: the NUL was not said: $(cat "$scratch/messages")"
done
status=0
"$program" --print none.pdf --csv fehlt.csv 2>"$scratch/nocsv" || status=$?
[ "$status" -eq 1 ] || fail "a missing CSV file gave status $status"
grep -q 'fehlt\.csv kann nicht gelesen werden' "$scratch/nocsv" || fail "no message about the CSV file: $(cat "$scratch/nocsv")"

# A part-used sheet of 3 x 8: 5 labels from place 6 leave place 11 free,
# where --first-label next begins; a print from place 1 that fills whole
# sheets leaves a new sheet.
words() { pdftotext -bbox "$1" - | grep '<word'; }
print part.pdf --range 1-5 --first-label 6
print next.pdf --range 6-8 --first-label next
print eleven.pdf --range 6-8 --first-label 11
[ "$(words next.pdf)" = "$(words eleven.pdf)" ] || fail "--first-label next did not begin at place 11"
print sheet.pdf --range 1-24
print new.pdf --range 6-8 --first-label next
print first.pdf --range 6-8
[ "$(words new.pdf)" = "$(words first.pdf)" ] || fail "--first-label next after a full sheet did not begin at place 1"
[ "$(words new.pdf)" != "$(words next.pdf)" ] || fail "places 1 and 11 print alike"

# Printing reads the files and writes none of them.
for file in default.frm default.dat default.art rechnung.frm liste.frm; do
    cmp -s "$file" "$examples/$file" || fail "printing changed $file"
done

# With --save the invoice numbers written back are kept: the next run goes on
# counting where this one stopped.
cp rechnung.frm default.dat default.art default.frm "$scratch"
print saved1.pdf --form rechnung.frm --range 1-2 --save
print saved2.pdf --form rechnung.frm --range 1-1 --save
expect_text saved1.pdf 2 'Rechnung Nr\. 2026102'
expect_text saved2.pdf 1 'Rechnung Nr\. 2026103'
# The preview shows the number the next print takes and keeps it: no
# number is used up by looking at it.
"$program" --preview saved.png --form rechnung.frm --scroll 0,1 --save 2>>"$scratch/messages" ||
    fail "--preview --save ended with status $?: $(cat "$scratch/messages")"
print saved3.pdf --form rechnung.frm --range 1-1
expect_text saved3.pdf 1 'Rechnung Nr\. 2026104'
for file in rechnung.frm default.dat default.art default.frm; do cp "$scratch/$file" .; done

# The whole first sheet from position 20 on, at 3 pixels per millimetre:
# the last eleven of the 30 addresses fill places 1 to 11 of the 3 x 8
# labels of 70 x 37 mm below the sheet's 1.5 mm rest; places 12 to 24 stay
# empty. The inside of each place is looked at, away from its outline.
"$program" --preview sheet.png --whole-sheet --record 20 2>>"$scratch/messages" ||
    fail "--preview --whole-sheet ended with status $?: $(cat "$scratch/messages")"
[ "$(identify -format '%wx%h' sheet.png)" = 631x892 ] || fail "the sheet's picture is $(identify -format '%wx%h' sheet.png)"
dark_in_place() {
    local place=$(($1 - 1))
    convert sheet.png -crop "186x87+$((place % 3 * 210 + 12))+$((5 + place / 3 * 111 + 12))" -colorspace Gray \
        -threshold 50% -negate -format '%[fx:mean]' info:
}
for place in $(seq 1 24); do
    dark=$(dark_in_place "$place")
    if [ "$place" -le 11 ]; then
        awk -v dark="$dark" 'BEGIN { exit !(dark > 0.01) }' || fail "place $place of the sheet is empty"
    else
        awk -v dark="$dark" 'BEGIN { exit !(dark == 0) }' || fail "place $place of the sheet shows a label"
    fi
done

# A form that is not there: an error status, a message, no PDF.
status=0
"$program" --print missing.pdf --form nowhere.frm 2>"$scratch/missing" || status=$?
[ "$status" -ne 0 ] || fail "a missing form file printed"
grep -q 'nowhere\.frm existiert nicht' "$scratch/missing" || fail "no message about the missing form: $(cat "$scratch/missing")"
[ ! -e missing.pdf ] || fail "a missing form file left a PDF"

# An unknown option: status 2 and the usage.
status=0
"$program" --print bad.pdf --colour red 2>"$scratch/usage" || status=$?
[ "$status" -eq 2 ] || fail "an unknown option gave status $status"
grep -q 'Unbekannte Option: --colour' "$scratch/usage" || fail "no message about the option: $(cat "$scratch/usage")"
grep -q '^Aufruf: orvanti' "$scratch/usage" || fail "no usage after a bad option"
[ ! -e bad.pdf ] || fail "a bad option left a PDF"
echo "PASS"
