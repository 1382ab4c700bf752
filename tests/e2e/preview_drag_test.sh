#!/usr/bin/env bash
# A user drags the name on the labels to a new place in the preview with
# real mouse events (press, move, release), ends with "Ende" -> "Formular",
# and the saved form holds the new place.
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

# Pressed on the name, moved in steps by 20 and 40 pixels (50 and 100
# tenths), released.
xdotool mousemove --sync $((origin_x + 34)) $((origin_y + 56))
xdotool mousedown 1
for step in 1 2 3 4; do
    xdotool mousemove --sync $((origin_x + 34 + 5 * step)) $((origin_y + 56 + 10 * step))
done
xdotool mouseup 1
sleep 0.5
import -window "$window" "$scratch/dragged.png" 2>/dev/null || true

quit_with Formular
expect_program_ends_well
[ "$(place_of_slot_1)" = "110,210" ] || fail "the saved form puts the name at $(place_of_slot_1), not 110,210"
echo "PASS"
