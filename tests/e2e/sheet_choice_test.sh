#!/usr/bin/env bash
# A user picks a label sheet in the real program: in the form dialog a label
# width typed by mistake and a line spacing, then "Vorlage...", "3474" typed
# into the search box and Enter. The form takes the sheet's grid, keeps the
# line spacing, and the labels print from the sheet's start point, also on
# the rest of a part-used sheet.
# Usage: sheet_choice_test.sh ORVANTI EXAMPLES_FOLDER CONTROL_PLACES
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
# The built-in sheets, whether the catalogue is installed or not.
mkdir "$scratch/no-catalogue"
export ORVANTI_SHEETS=$scratch/no-catalogue

# expect_setting N TEXT: settings 1 to 20 are lines 6 to 25 of default.frm.
expect_setting() {
    local line
    line=$(sed -n "$(($1 + 5))p" default.frm | tr -d '\r')
    [ "$line" = "$2" ] || fail "setting $1 of default.frm is \"$line\", expected \"$2\""
}

start_program_in "$folder"
click_control DataControl::FormDialog
wait_window 'Formulardialog$'
replace_text 'FormControl::settingEdit(FormSetting::LabelWidth)' 500
replace_text 'FormControl::settingEdit(FormSetting::LineSpacing)' 50
click_control FormControl::SheetChoice
wait_window '^Etikettenvorlagen$'
type_text 3474
keys Return
wait_window_gone '^Etikettenvorlagen$'
wait_window 'Formulardialog$'
click_control FormControl::DataDialog # brings the data dialog back to the top
quit_with Formular
expect_program_ends_well

# Start x and y, line spacing, width, height, across, down, gaps.
expected=(0 5 50 700 370 3 8 0 0)
for i in "${!expected[@]}"; do expect_setting $((i + 3)) "${expected[i]}"; done
expect_setting 1 '' # the calibration stays as it was

# The sender line 4.5 mm below the sheet's start 0.5 mm down.
"$program" --print labels.pdf 2>>"$scratch/messages" || fail "--print ended with status $?: $(cat "$scratch/messages")"
expect_pages labels.pdf 2
expect_word_at labels.pdf 1 Kontor 6 5
# On the rest of a sheet: place 11 is the middle one of row 4, and the 30
# addresses fill its 14 free places and 16 of the next sheet.
"$program" --print rest.pdf --first-label 11 2>>"$scratch/messages" ||
    fail "--print --first-label ended with status $?: $(cat "$scratch/messages")"
expect_pages rest.pdf 2
expect_word_at rest.pdf 1 Kontor 76 116
expect_word_at rest.pdf 2 Kontor 6 5
[ "$(pdftotext -f 1 -l 1 rest.pdf - | grep -c Kontor)" = 14 ] || fail "the first sheet does not hold 14 labels"
echo "PASS"
