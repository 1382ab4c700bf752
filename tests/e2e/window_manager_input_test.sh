#!/usr/bin/env bash
# Under a window manager, which raises the window it activates: "Daten..."
# brings the data dialog back while the preview is open, and "Anzeigen" brings
# the open preview up from under the dialog, the keyboard staying there.
# Usage: window_manager_input_test.sh ORVANTI EXAMPLES_FOLDER CONTROL_PLACES
program=$1
examples=$2
control_places=$3
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/x_session.sh"
need xwininfo xprop
make_scratch
start_display
start_window_manager
folder=$scratch/examples
cd "$folder"

start_program_in "$folder"
# The client area of the main dialogs, under their title bar.
client_of() {
    read -r client_x client_y < <(xwininfo -id "$window" | awk '
        /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')
}
client_of
[ "$client_y" -gt 0 ] || skip "the window manager gave the data dialog no title bar"

wait_window 'Datendialog$'
data_dialog=$window
active_is_data_dialog() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$data_dialog" ]; }
on_top() {
    local top
    top=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*, //; s/.*# //')
    [ "$((top))" = "$1" ]
}

# The preview opens over the data dialog; a click on the dialog beside it
# covers it again; "Anzeigen" brings it up, the keyboard staying in the dialog.
click_control DataControl::Preview
wait_window '^Formular:'
preview=$window
wait_until 5 on_top "$preview" || fail "the preview did not open on top"
click $((client_x + 560)) $((client_y + 5))
wait_until 5 on_top "$data_dialog" || fail "a click did not raise the data dialog"
click_control DataControl::Preview
wait_until 5 on_top "$preview" || fail "\"Anzeigen\" left the open preview under the data dialog"
wait_until 5 active_is_data_dialog || fail "\"Anzeigen\" took the keyboard from the data dialog"

# With the preview open, "Daten..." of the form dialog returns to the data
# dialog: it is the active window and on top.
click_control DataControl::FormDialog
wait_window 'Formulardialog$'
click_control FormControl::DataDialog
wait_until 5 active_is_data_dialog || fail "\"Daten...\" left $(xdotool getwindowname "$(xdotool getactivewindow)") active"
wait_until 5 on_top "$data_dialog" || fail "\"Daten...\" did not bring the data dialog to the top"

window=$data_dialog
quit_with Nein
expect_program_ends_well
echo "PASS: \"Daten...\" and \"Anzeigen\" brought their windows up"
