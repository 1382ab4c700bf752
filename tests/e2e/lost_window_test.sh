#!/usr/bin/env bash
# A data dialog that another program destroys (the X server is told to, as
# `xdotool windowclose` does) comes back with the typing it held, so the user
# still reaches "Ende" and saves: the program never runs on without a window.
# Usage: lost_window_test.sh ORVANTI EXAMPLES_FOLDER CONTROL_PLACES
program=$1
examples=$2
control_places=$3
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/x_session.sh"
make_scratch
start_display
folder=$scratch/examples
cd "$folder"

start_program_in "$folder"
lost=$window
replace_text 'DataControl::rowEdit(1)' 'Nach dem Verlust'
xdotool windowclose "$lost"
# The dialog shown again is a new window.
again() { shown 'Datendialog$' && [ "$(xdotool search --onlyvisible --name 'Datendialog$' | head -n1)" != "$lost" ]; }
wait_until 20 again || fail "the data dialog did not come back after its window was destroyed"
click_control DataControl::NewRecord
quit_with Daten
expect_program_ends_well
[ "$(sed -n 6p default.dat | tr -d '\r')" = "Nach dem Verlust" ] ||
    fail "the typing held by the lost dialog was not saved"
echo "PASS"
