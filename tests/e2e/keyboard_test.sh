#!/usr/bin/env bash
# The keys a user expects, under a window manager, with real key presses:
# the data dialog opens with the keyboard in row 1; "Neueintrag" puts it back
# there wherever it was; Enter goes on to the next row; Esc answers a question
# with its "Nein" or "Abbruch", so it deletes nothing and does not end the
# program; a data file saved under a name without extension gets ".dat".
# Usage: keyboard_test.sh ORVANTI EXAMPLES_FOLDER CONTROL_PLACES
program=$1
examples=$2
control_places=$3
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/x_session.sh"
need xwininfo iconv
make_scratch
start_display
start_window_manager
folder=$scratch/examples
cd "$folder"

# Line N of a data file, as UTF-8 without its line end; record R's field F
# is line 5 + (R - 1) * 20 + F.
data_line() { LC_ALL=C sed -n "$2p" "$1" | tr -d '\r' | iconv -f WINDOWS-1252 -t UTF-8; }
expect_field() {
    local got
    got=$(data_line "$1" $((5 + ($2 - 1) * 20 + $3)))
    [ "$got" = "$4" ] || fail "field $3 of record $2 in $1 is \"$got\", expected \"$4\""
}
box_open() { xdotool search --onlyvisible --name '^ORVANTI$' 2>/dev/null | grep -qx "$1"; }
# Esc on the message box that is shown; it must close.
escape_message() {
    wait_window '^ORVANTI$'
    local box=$window
    keys Escape
    wait_until 20 eval '! box_open "$box"' || fail "Esc left the message box open"
}

start_program_in "$folder"
data_dialog=$window
read -r client_x client_y < <(xwininfo -id "$window" | awk '
    /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')

# Typed at once, without a click: row 1 of record 1.
keys ctrl+a
type_text 'Erste Zeile'

# From row 3, "Neueintrag" and typing row after row with Enter.
click_control "DataControl::rowEdit(3)"
click_control DataControl::NewRecord
type_text 'Neu Eins'
keys Return
type_text 'Neu Zwei'
keys KP_Enter
type_text 'Neu Drei'

# Esc asks "Nein" of the question whether to delete the record.
click_control DataControl::Delete
escape_message
# Esc at "Ende" is "Abbruch", not "Nein" (which ends without saving).
window=$data_dialog
click_control DataControl::End
escape_message
sleep 1
program_running || fail "Esc at the exit prompt ended the program"

# Saved under a name typed without extension, in the folder of default.dat.
window=$data_dialog
click_control DataControl::Save
wait_window '^Fileselect$'
keys ctrl+a
type_text adressen
keys Return
wait_window_gone '^Fileselect$'
[ ! -e adressen ] || fail "the data were saved as \"adressen\", without extension"
[ -s adressen.dat ] || fail "no adressen.dat was saved"
records=$((($(wc -l <adressen.dat) - 5) / 20))
[ "$records" -eq 31 ] || fail "adressen.dat holds $records records, expected the 30 examples and the new one"
expect_field adressen.dat 1 1 'Erste Zeile'
expect_field adressen.dat 31 1 'Neu Eins'
expect_field adressen.dat 31 2 'Neu Zwei'
expect_field adressen.dat 31 3 'Neu Drei'

window=$data_dialog
quit_with Nein
expect_program_ends_well
echo "PASS: row 1, Enter, Esc and the default extension behaved as a user expects"
