#!/usr/bin/env bash
# Under a window manager every dialog and window of the program stands with
# its frame's top-left corner at its place, title bar on the screen, and the
# frame's outer size is the window's size. The user opens them one after the
# other: the preview, the booking log, the customer journal, the directory
# listing, the import, the database import, the form dialog, the sheet list
# and the article dialog. The preview stands at (0, 0) on this screen, too
# narrow for it beside a dialog; on a wider one it opens right of the dialog
# that opened it, and follows the record shown.
# Usage: window_frames_test.sh ORVANTI EXAMPLES_FOLDER CONTROL_PLACES
program=$1
examples=$2
control_places=$3
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/x_session.sh"
need xwininfo
make_scratch
start_display
start_window_manager
folder=$scratch/examples
cd "$folder"
# Bookings are written to the journal; drive A: is the example folder.
sed -i '2s/^aus\r$/an\r/' default.art
export ORVANTI_DRIVE_A=$folder

# frame_of TITLE_REGEX: sets $frame to "x y width height" of the shown
# window's frame, from its client area and the frame's extents.
frame_of() {
    wait_window "$1"
    local x y width height extents left right top bottom
    read -r x y width height < <(xwininfo -id "$window" | awk '
        /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print x, y, w, h }')
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.* = //p')
    [ -n "$extents" ] || fail "the window manager gave \"$1\" no frame"
    IFS=', ' read -r left right top bottom <<<"$extents"
    frame="$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
    client_of_frame="$x $y"
}

# expect_frame TITLE_REGEX X Y [WIDTH HEIGHT]
expect_frame() {
    local expected="$2 $3${4:+ $4 $5}" got
    # The frame turns up after the window is shown; the program then places it.
    for _ in $(seq 50); do
        frame_of "$1"
        got=$frame
        [ $# -eq 3 ] && got=$(cut -d' ' -f1,2 <<<"$frame")
        [ "$got" = "$expected" ] && return 0
        sleep 0.1
    done
    fail "the frame of \"$1\" is at $frame (x y width height), expected $expected"
}

start_program_in "$folder"
expect_frame 'Datendialog$' 0 0 640 480
read -r client_x client_y <<<"$client_of_frame"

click_control DataControl::Preview
expect_frame '^Formular: default\.frm$' 0 0 400 300

click_control DataControl::Book
expect_frame '^Buchungsaktionen$' 50 50 400 400
keys Escape
wait_window_gone '^Buchungsaktionen$'

# The viewer's height is the program's: so many lines of its font.
click_control DataControl::Journal
expect_frame '^Kundenjournal: ' 0 0

click_control DataControl::Directory
wait_window '^ORVANTI$' # which drive
keys Return
wait_window_gone '^ORVANTI$'
expect_frame '^Direktory$' 100 40 320 400

click_control DataControl::Import
expect_frame '^Datenimport$' 70 5 300 255

# "CSV", then "Datenbank…" of its question: two buttons after the default "Import".
click_control DataControl::Csv
wait_window '^ORVANTI$'
keys Tab Tab space
wait_window_gone '^ORVANTI$'
expect_frame '^Datenbank$' 60 40 560 145
keys Escape
wait_window_gone '^Datenbank$'

click_control DataControl::FormDialog
expect_frame 'Formulardialog$' 0 0 640 480
click_control FormControl::SheetChoice
expect_frame '^Etikettenvorlagen$' 60 40 560 420
keys Tab Tab Tab space # from the search box past the list and "Übernehmen" to "Abbrechen"
wait_window_gone '^Etikettenvorlagen$'

wait_window 'Formulardialog$'
click_control FormControl::ArticleDialog
expect_frame 'Artikeldialog$' 0 0 640 480

kill "$program_pid"
wait "$program_pid" 2>/dev/null || true # ended by the signal
start_display 1280x1024
start_window_manager
start_program_in "$folder"
expect_frame 'Datendialog$' 0 0 640 480
read -r client_x client_y <<<"$client_of_frame"
click_control DataControl::FormDialog
expect_frame 'Formulardialog$' 0 0 640 480
click_control FormControl::Preview
expect_frame '^Formular: default\.frm$' 640 0 400 300
echo "PASS"
