#!/usr/bin/env bash
# A user drags the name on the labels to a new place in the preview with
# real mouse events (press, move, release), drags it on and takes that back
# with Ctrl+Z, drags it onto the scroll bar, clicks beside it, ends with
# "Ende" -> "Formular", and the saved form holds the place of that drag.
# Usage: preview_drag_test.sh ORVANTI EXAMPLES_FOLDER CONTROL_PLACES
program=$1
examples=$2
control_places=$3
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/x_session.sh"
need convert xwininfo
make_scratch
start_display
folder=$scratch/examples
cd "$folder"

# A screen of 4 pixels per millimetre, 0.4 per tenth: the labels' origin
# (the sheet's 1.5 mm rest) is 6 pixels down, the name (slot 1 at 60, 110
# tenths) begins at 24, 50.
mkdir -p "$XDG_CONFIG_HOME/orvanti"
printf '[screen]\nwidthMm=256\nheightMm=192\n' >"$XDG_CONFIG_HOME/orvanti/orvanti.conf"

# Line 26 of the form file is slot 1's designation; its place follows.
place_of_slot_1() { sed -n '27,28p' default.frm | tr -d '\r' | paste -sd,; }
[ "$(place_of_slot_1)" = "60,110" ] || fail "the example's name stands at $(place_of_slot_1)"

preview_drawn() {
    import -window "$window" "$scratch/preview.png" 2>/dev/null || return 1
    dark=$(convert "$scratch/preview.png" -colorspace Gray -threshold 50% -negate -format '%[fx:mean]' info:)
    awk -v dark="$dark" 'BEGIN { exit !(dark > 0.002 && dark < 0.5) }'
}

start_program_in "$folder"
click_control DataControl::Preview
wait_window '^Formular: default\.frm$'
wait_until 10 preview_drawn || fail "the preview shows no drawn labels"
origin_x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print $NF }')
origin_y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ { print $NF }')

# drag X Y DX DY: pressed at X, Y of the preview, moved in four steps by
# DX, DY pixels, released.
drag() {
    xdotool mousemove --sync $((origin_x + $1)) $((origin_y + $2))
    xdotool mousedown 1
    local step
    for step in 1 2 3 4; do
        xdotool mousemove --sync $((origin_x + $1 + $3 * step / 4)) $((origin_y + $2 + $4 * step / 4))
    done
    xdotool mouseup 1
    sleep 0.5
}
# By 20 and 40 pixels (50 and 100 tenths), then from its new place 40
# pixels to the right, which Ctrl+Z in the preview takes back. (A move
# with --sync to where the pointer stands would wait for a motion.)
drag 34 56 20 40
drag 56 98 40 0
focus_window
keys ctrl+z
sleep 0.5

# Dragged down onto the scroll bar (195 pixels, 488 tenths) and released
# there, which places it; then a click beside every field moves nothing.
xdotool mousemove --sync $((origin_x + 140)) $((origin_y + 98))
xdotool mousedown 1
for y in 150 200 250 293; do
    xdotool mousemove $((origin_x + 140)) $((origin_y + y))
    sleep 0.1
done
xdotool mouseup 1
sleep 0.5
click $((origin_x + 300)) $((origin_y + 200))
sleep 0.5

quit_with Formular
expect_program_ends_well
[ "$(place_of_slot_1)" = "110,698" ] || fail "the saved form puts the name at $(place_of_slot_1), not 110,698"
echo "PASS"
