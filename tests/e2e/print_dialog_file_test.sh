#!/usr/bin/env bash
# "Drucken" in the data dialog with no printer on the system: the print dialog
# offers "In PDF-Datei drucken" and is accepted with Return. The PDF holds the
# same words at the same places, to 0.1 mm, as the PDF that --print writes of
# the same records: the whole sheet, no page margins, the same scale. A loaded
# data file of the name the dialog proposes is refused before the dialog asks
# whether to overwrite it, as the same file is for the form info, and stays
# as it was; a name typed without ".pdf" there gets it.
# Usage: print_dialog_file_test.sh ORVANTI EXAMPLES_FOLDER CONTROL_PLACES
program=$1
examples=$2
control_places=$3
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/x_session.sh"
need pdfinfo pdftotext
make_scratch
start_display
folder=$scratch/examples
cd "$folder"
# No print server: the dialog's only printer is the PDF file.
export CUPS_SERVER=$scratch/no-print-server

# The dialog proposes print.pdf in the home folder when the working folder
# lies outside it.
dialog_pdf=$HOME/print.pdf
written() { [ -s "$1" ] && pdfinfo "$1" >/dev/null 2>&1; }

start_program_in "$folder"
click_control DataControl::Print
wait_window '^Drucken$'
keys Return # "Drucken" with the proposed file
wait_window_gone '^Drucken$'
wait_until 30 written "$dialog_pdf" || fail "the print dialog wrote no $dialog_pdf"
quit_with Nein
expect_program_ends_well

# At the dialog's resolution, so that the texts are laid out in the same pixels.
"$program" --print "$scratch/command.pdf" --dpi 1200 2>"$scratch/messages" ||
    fail "--print ended with status $?: $(cat "$scratch/messages")"

# words PDF: one line per word, "page text xMin yMin" in points, by page, text
# and place (pdftotext's reading order follows fractions of a point).
words() {
    pdftotext -bbox "$1" - | awk '
        /<page / { page++ }
        /<word / {
            match($0, /xMin="[0-9.]+"/); x = substr($0, RSTART + 6, RLENGTH - 7)
            match($0, /yMin="[0-9.]+"/); y = substr($0, RSTART + 6, RLENGTH - 7)
            text = $0; sub(/.*">/, "", text); sub(/<\/word>.*/, "", text)
            print page, text, x, y
        }' | sort -k1,1n -k2,2 -k4,4n -k3,3n
}
words "$dialog_pdf" >"$scratch/dialog.words"
words "$scratch/command.pdf" >"$scratch/command.words"
expect_pages "$dialog_pdf" "$(pages "$scratch/command.pdf")"
[ -s "$scratch/command.words" ] || fail "--print wrote no words"
cut -d' ' -f1,2 "$scratch/dialog.words" >"$scratch/dialog.texts"
cut -d' ' -f1,2 "$scratch/command.words" >"$scratch/command.texts"
cmp -s "$scratch/dialog.texts" "$scratch/command.texts" ||
    fail "the two PDFs show different words: $(diff "$scratch/dialog.texts" "$scratch/command.texts" | head -n 5)"
# 0.1 mm in points.
far=$(paste -d' ' "$scratch/dialog.words" "$scratch/command.words" | awk '
    { dx = $3 - $7; dy = $4 - $8; if (dx < 0) dx = -dx; if (dy < 0) dy = -dy
      if (dx > 0.1 * 72 / 25.4 || dy > 0.1 * 72 / 25.4) { print "page " $1 " \"" $2 "\" at " $3 "," $4 " and " $7 "," $8 " pt"; exit } }')
[ -z "$far" ] || fail "a word stands apart in the two PDFs: $far"
printed_pages=$(pages "$dialog_pdf")

# The records loaded through "Laden" from the file the dialog proposes:
# Return in the dialog is refused with the command line's message, and the
# dialog stays open for another name.
cp default.dat "$dialog_pdf"
start_program_in "$folder"
click_control DataControl::Load
choose_file "$dialog_pdf"
click_control DataControl::Print
wait_window '^Drucken$'
print_dialog=$window
keys Return
wait_window '^ORVANTI$'
keys Return # " Ok "
wait_window_gone '^ORVANTI$'
shown '^Drucken$' || fail "the print dialog closed on the refused file"
window=$print_dialog
keys Escape
wait_window_gone '^Drucken$'
# The form info has no printer either: the PDF file it asks for is refused
# in the same way, before the file dialog's own question.
click_control DataControl::FormDialog
wait_window 'Formulardialog$'
click_control FormControl::FormInfo
wait_window '^Drucken in eine PDF-Datei$'
file_dialog=$window
keys ctrl+a
type_text "$dialog_pdf"
keys Return
wait_window '^ORVANTI$'
keys Return # " Ok "
wait_window_gone '^ORVANTI$'
# A name typed without ".pdf" gets it, also when it is a loaded file's.
window=$file_dialog
cp default.dat "$scratch/default.before"
keys ctrl+a
type_text "$folder/default.dat"
keys Return
wait_window_gone '^Drucken in eine PDF-Datei$'
wait_until 30 written "$folder/default.dat.pdf" || fail "the form info went to no default.dat.pdf"
cmp -s default.dat "$scratch/default.before" || fail "the form info was written into default.dat"
click_control FormControl::DataDialog
quit_with Nein
expect_program_ends_well
cmp -s default.dat "$dialog_pdf" || fail "the loaded data file was overwritten by the print"
echo "PASS: $(wc -l <"$scratch/command.words") words on $printed_pages pages at the same places; the loaded file kept"
