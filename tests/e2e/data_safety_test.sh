#!/usr/bin/env bash
# Where a user can lose records, driven in the real program by real clicks
# and keys: an import into field 0.5 keeps the program and the typing; a
# refused default.dat is saved at "Ende" only under a name the user gives and
# after a question, and cancelling the name returns to the program; typing
# into a store without records makes record 1; a CSV import appends to the
# records when asked and renames only the fields its header row has; a long
# value keeps what the user did not delete; "Ende" saves what the rows show;
# "Laden" asks before it replaces changed records; bookings that are only in
# the journal are saved into the article file on the question at "Ende"; the
# records are not saved onto the journal.
# Usage: data_safety_test.sh ORVANTI EXAMPLES_FOLDER CONTROL_PLACES
program=$1
examples=$2
control_places=$3
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/x_session.sh"
need iconv
make_scratch
start_display
folder=$scratch/examples
cd "$folder"

# line N of default.dat, as UTF-8 without its line end.
data_line() { LC_ALL=C sed -n "$1p" default.dat | tr -d '\r' | iconv -f WINDOWS-1252 -t UTF-8; }
expect_data_line() {
    [ "$(data_line "$1")" = "$2" ] || fail "line $1 of default.dat is \"$(data_line "$1")\", expected \"$2\""
}
# line N of default.frm, as UTF-8 without its line end.
form_line() { LC_ALL=C sed -n "$1p" default.frm | tr -d '\r' | iconv -f WINDOWS-1252 -t UTF-8; }
# The designation of form slot N: each slot holds 25 texts and 15 numbers
# after the version line, 4 reserved lines and 20 settings.
expect_designation() {
    local got
    got=$(form_line $((25 + ($1 - 1) * 40 + 1)))
    [ "$got" = "$2" ] || fail "the designation of field $1 is \"$got\", expected \"$2\""
}
expect_records() {
    local lines
    lines=$(wc -l <default.dat)
    [ "$lines" -eq $((5 + 20 * $1)) ] || fail "default.dat has $lines lines, not $1 records"
}

# Answers the message box that is shown with the button reached by the keys;
# the next one may follow at once under the same title.
box_open() { xdotool search --onlyvisible --name '^ORVANTI$' 2>/dev/null | grep -qx "$1"; }
answer_message() {
    wait_window '^ORVANTI$'
    local box=$window
    keys "$@"
    wait_until 20 eval '! box_open "$box"' || fail "the message box stayed open"
}

# "Import" of pictures into the field number typed.
import_pictures_into() {
    click_control DataControl::Import
    wait_window '^Datenimport$'
    click_dialog_control ImportControl::Pictures 20 10 # the round button, not its text
    click_dialog_control ImportControl::FieldNumber
    type_text "$1"
    click_dialog_control ImportControl::Ok
    wait_window_gone '^Datenimport$'
}

# 1. "Import" into field 0.5: nothing is imported, the program goes on and
# the typing of row 1 is saved at the end. The same clicks with field 2
# import the folder's one picture.
mkdir "$folder/bilder"
: >"$folder/bilder/BILD.BMP"
start_program_in "$folder"
replace_text "DataControl::rowEdit(1)" "Getippt vor dem Import"
import_pictures_into 0.5
sleep 1
not_shown '^Fileselect$' || fail "the import asked for a folder although field 0.5 is none"
program_running || fail "the program ended on an import into field 0.5: $(cat "$scratch/orvanti.log")"
import_pictures_into 2
choose_file "$folder/bilder/BILD.BMP"
quit_with Daten
expect_program_ends_well
expect_records 31
expect_data_line 6 "Getippt vor dem Import"
expect_data_line $((5 + 30 * 20 + 2)) "#Bild $folder/bilder/BILD.BMP"

# 2. A default.dat that cannot be loaded: the typed record is not dropped at
# "Ende"; the file is overwritten only after the question that names it.
: >default.dat
start_program_in "$folder" # answers "ist unvollständig" with " Ok "

replace_text "DataControl::rowEdit(1)" "Anna Neu"
click_control DataControl::NewRecord # stores the row
# "Alle" asks for the data file's name; "Abbrechen" returns to the program.
quit_with Alle
wait_window '^Fileselect$'
keys Escape
wait_window_gone '^Fileselect$'
sleep 1
program_running || fail "the program ended although the user cancelled the name"
not_shown '^ORVANTI$' || fail "a question followed the cancelled name"
[ ! -s default.dat ] || fail "default.dat was written although the user cancelled the name"
quit_with Daten
wait_window '^Fileselect$'
keys Return # the name offered is default.dat
wait_window_gone '^Fileselect$'
answer_message Return # "Nein", the default: the program goes on
[ ! -s default.dat ] || fail "default.dat was overwritten although the user said Nein"
program_running || fail "the program ended although nothing was saved"
quit_with Alle
wait_window '^Fileselect$'
keys Return
wait_window_gone '^Fileselect$'
answer_message shift+Tab space # "Ja"
expect_program_ends_well
expect_records 2
expect_data_line 6 "Anna Neu"

# 3. A data file of its header lines only: typing makes record 1.
printf 'Version 1.1\r\n\r\n\r\n\r\n\r\n' >default.dat
start_program_in "$folder"
replace_text "DataControl::rowEdit(1)" "Bert Erster"
click_control DataControl::Save
wait_window '^Fileselect$'
keys Return
wait_window_gone '^Fileselect$'
quit_with Nein
expect_program_ends_well
expect_records 1
expect_data_line 6 "Bert Erster"

# 7. A CSV import appends after the last record, with the header row as the
# designations of its columns, and says how many records it took.
cp "$examples/default.dat" default.dat
printf 'Name,Strasse\r\nCarla Csv,Weg 7\r\nDora Csv,Weg 8\r\n' >neu.csv
start_program_in "$folder"
click_control DataControl::Csv
answer_message Return # "Import"
choose_file "$folder/neu.csv"
answer_message Return # "Anhängen", the default
answer_message Return # the first line names the fields: "Ja"
answer_message Return # "2 Datensätze importiert."
quit_with Alle
expect_program_ends_well
expect_records 32
expect_designation 1 "Name"
expect_designation 2 "Strasse"
expect_designation 3 "Straße"
expect_designation 4 "PLZ"
expect_data_line $((5 + 30 * 20 + 1)) "Carla Csv"
expect_data_line $((5 + 31 * 20 + 2)) "Weg 8"
cmp -s <(head -c 200 default.dat) <(head -c 200 "$examples/default.dat") || fail "the first records changed"

# 8. A value of 300 characters from the file, its first letter replaced and
# one more typed at its end: every other character is saved, nothing more.
long=$(printf 'A%.0s' $(seq 150))$(printf 'B%.0s' $(seq 150))
cp "$examples/default.dat" default.dat
LC_ALL=C sed -i "6s/.*/$long\r/" default.dat
start_program_in "$folder"
click_control "DataControl::rowEdit(1)"
keys Home Delete
type_text Z
keys End
type_text x
click_control DataControl::NewRecord # stores the row
quit_with Daten
expect_program_ends_well
expect_data_line 6 "Z${long:1}"

# 9. "Ende" saves what the rows show on "Daten"; "Nein" leaves the file.
cp "$examples/default.dat" default.dat
start_program_in "$folder"
replace_text "DataControl::rowEdit(1)" "Nicht gespeichert"
quit_with Nein
expect_program_ends_well
cmp -s default.dat "$examples/default.dat" || fail "\"Nein\" changed default.dat"
start_program_in "$folder"
replace_text "DataControl::rowEdit(1)" "Getippt vor dem Ende"
quit_with Daten
expect_program_ends_well
expect_data_line 6 "Getippt vor dem Ende"

# 10. "Laden" of another file after a change asks; "Nein", the default, keeps
# the changed records, "Ja" loads the other file.
cp "$examples/default.dat" default.dat
LC_ALL=C sed "6s/.*/Anders Erster\r/" default.dat >anders.dat
start_program_in "$folder"
replace_text "DataControl::rowEdit(1)" "Geaendert"
click_control DataControl::NewRecord
click_control DataControl::Load
choose_file "$folder/anders.dat"
answer_message Return # "Nein"
quit_with Daten
expect_program_ends_well
expect_records 31
expect_data_line 6 "Geaendert"
start_program_in "$folder"
replace_text "DataControl::rowEdit(1)" "Verworfen"
click_control DataControl::NewRecord
click_control DataControl::Load
choose_file "$folder/anders.dat"
answer_message shift+Tab space # "Ja"
quit_with Daten # saves anders.dat, which is loaded now
expect_program_ends_well
expect_data_line 6 "Geaendert"
[ "$(LC_ALL=C sed -n 6p anders.dat | tr -d '\r')" = "Anders Erster" ] || fail "anders.dat did not stay as loaded"

# 11. A booking is in the journal at once; "Ende" -> "Daten" asks whether to
# save the article file, and "Ja", the default, saves it: the article file
# and the journal agree on the stock.
cp "$examples/default.dat" default.dat
cp "$examples/default.art" default.art
sed -i '2s/^aus\r$/an\r/' default.art
rm -f default.jou
start_program_in "$folder"
click_control DataControl::Book # record 1 books 2 of article 1 and 4 of article 3
wait_window '^Buchungsaktionen$'
keys Escape
wait_window_gone '^Buchungsaktionen$'
quit_with Daten
wait_until 20 eval '! box_open "$window"' || fail "the exit prompt stayed open"
answer_message Return # "Ja"
expect_program_ends_well
# The stock of an article in the article file and what the journal booked
# of it: line 20 holds the stock of article 1.
article_line() { LC_ALL=C sed -n "$1p" default.art | tr -d '\r'; }
booked=$(LC_ALL=C sed -n 's/^[0-9.]* \([0-9]*\) Versandetiketten 70 x 37 mm, 100 Blatt je .*/\1/p' default.jou | tr -d '\r')
[ "$booked" = 2 ] || fail "the journal books \"$booked\" of article 1, expected 2"
[ "$(article_line 20)" = $((42 - booked)) ] || fail "the article file holds stock $(article_line 20) of article 1, the journal booked $booked of 42"

# 12. "Speichern" of the records onto the journal beside the article file is
# refused with a message; the journal keeps its bookings.
[ -s default.jou ] || fail "case 11 left no journal"
cp default.jou journal.before
start_program_in "$folder"
click_control DataControl::Save
choose_file "$folder/default.jou"
wait_window '^ORVANTI$'
answer_message Return # " Ok " on "wird nicht gespeichert"
program_running || fail "the program ended on the refused save"
cmp -s default.jou journal.before || fail "the data save replaced the journal"
quit_with Nein
expect_program_ends_well
cmp -s default.jou journal.before || fail "the journal changed"
echo "PASS"
