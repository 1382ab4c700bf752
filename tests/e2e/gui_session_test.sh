#!/usr/bin/env bash
# Two sessions of a user in the real program, driven by real mouse clicks and
# key presses: type a new record, save, end with "Ende" -> "Alle"; start again,
# find the record at the end of the records, change the sender line of the
# labels in the form dialog, look at the preview, end with "Ende" ->
# "Formular", and print the labels to see the change.
# Usage: gui_session_test.sh ORVANTI EXAMPLES_FOLDER CONTROL_PLACES
program=$1
examples=$2
control_places=$3
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/x_session.sh"
need pdfinfo pdftotext iconv convert
make_scratch
start_display
folder=$scratch/examples
cd "$folder"

customer='Jörg Testmann'
street='Testweg 5'
sender='Absender Prüfung'

# The files hold Windows-1252; record 31 begins at line 5 + 30 * 20 + 1.
field_of_record_31() { LC_ALL=C sed -n "$((605 + $1))p" default.dat; }
expect_field_of_record_31() {
    local expected
    expected=$(printf '%s\r' "$2" | iconv -f UTF-8 -t WINDOWS-1252)
    [ "$(field_of_record_31 "$1")" = "$expected" ] ||
        fail "field $1 of record 31 in default.dat is \"$(field_of_record_31 "$1" | iconv -f WINDOWS-1252 -t UTF-8)\", expected \"$2\""
}
expect_records() {
    local lines
    lines=$(wc -l <default.dat)
    [ "$lines" -eq $((5 + 20 * $1)) ] || fail "default.dat has $lines lines, not $1 records"
}
holds_street() { LC_ALL=C grep -q "^$street"$'\r$' default.dat; }
# Which files a save wrote: their times are set far back before.
touch "$scratch/test-start"
backdate() { touch -d '2001-01-01' "$@"; }
expect_written() { for file; do [ "$file" -nt "$scratch/test-start" ] || fail "$file was not saved"; done; }
expect_not_written() { for file; do [ ! "$file" -nt "$scratch/test-start" ] || fail "$file was saved"; done; }

# Drawn labels: some dark pixels of text and frames on white.
preview_drawn() {
    import -window "$window" "$scratch/preview.png" 2>/dev/null || return 1
    dark=$(convert "$scratch/preview.png" -colorspace Gray -threshold 50% -negate -format '%[fx:mean]' info:)
    awk -v dark="$dark" 'BEGIN { exit !(dark > 0.002 && dark < 0.5) }'
}

save_data_file() {
    click_control DataControl::Save
    wait_window '^Fileselect$'
    keys Return # the name offered is default.dat
    wait_window_gone '^Fileselect$'
}

# Session 1: a new record, typed and saved.
backdate default.frm default.dat default.art
start_program_in "$folder"
click_control DataControl::NewRecord
replace_text "DataControl::rowEdit(1)" "$customer"
save_data_file
quit_with Alle
expect_program_ends_well
expect_records 31
expect_field_of_record_31 1 "$customer"
expect_written default.frm default.art
cmp -s default.frm "$examples/default.frm" || fail "saving default.frm unchanged changed it"

# Session 2: the record is the last of 31: four page-downs on the record scroll
# bar reach it (10 records each, held at the end), slower than a double click.
start_program_in "$folder"
for _ in 1 2 3 4; do
    page_forward DataControl::RecordScrollBar
    sleep 0.6
done
replace_text "DataControl::rowEdit(3)" "$street"
save_data_file
wait_until 10 holds_street || fail "saving did not write the street"
expect_records 31
expect_field_of_record_31 1 "$customer"
expect_field_of_record_31 3 "$street"
backdate default.dat default.art

# The form dialog opens on slot 1; one page-right on the field scroll bar
# goes to slot 20, the sender line.
click_control DataControl::FormDialog
wait_window 'Formulardialog$'
page_forward FormControl::FieldScrollBar
replace_text FormControl::Param1 "$sender" # the fixed text
replace_text FormControl::PosY 80 # 8 mm instead of 4.5 mm
click_control FormControl::Preview # stores the slot and opens the preview
wait_window '^Formular: default\.frm$'
wait_until 10 preview_drawn || fail "the preview shows no drawn labels (dark share ${dark:-unknown})"
click_control FormControl::DataDialog # brings the data dialog back to the top
quit_with Formular
expect_program_ends_well
expect_written default.frm
expect_not_written default.dat default.art

# The labels print with the new sender line, the new record on the second sheet.
"$program" --print labels.pdf 2>>"$scratch/messages" || fail "--print ended with status $?: $(cat "$scratch/messages")"
expect_pages labels.pdf 2
expect_text labels.pdf 1 "^$sender +$sender +$sender\$"
expect_no_text labels.pdf 1 'Kontor Hansen'
expect_word_at labels.pdf 1 Absender 6 9.5 # the sheet's 1.5 mm start plus 8 mm
expect_text labels.pdf 2 "^ *$customer\$"
expect_text labels.pdf 2 "^ *$street\$"
echo "PASS"
