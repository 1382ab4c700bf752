# Drives the real program in an X server of its own with real input events
# (sourced after checks.sh, with $control_places set). Without a window manager
# the dialogs have no frame: the main dialogs' client pixels at (0, 0) are
# screen pixels. Under one, $client_x and $client_y say where the main
# dialogs' client area begins on the screen.

# control_rect: where each control stands, by its name in the program,
# written by the build from the dialogs' tables.
source "${control_places:?the file of control places is missing}"
exit_answers=(Nein Alle Daten Formular Artikel Abbruch)
client_x=0
client_y=0

# What the screen showed when a check failed, beside the test's output.
on_failure() {
    [ -n "${DISPLAY:-}" ] || return 0
    local shot="$start_folder/$test_name-failure.png"
    import -window root "$shot" 2>/dev/null && echo "screen at the failure: $shot" >&2
    [ -s "${scratch:-}/orvanti.log" ] && echo "program output: $(cat "$scratch/orvanti.log")" >&2
    return 0
}

# An X server on a free display, and a home of its own: no user settings, no
# personal default printer. start_display [WIDTHxHEIGHT]: 1024x768 unless
# given; a script may start another one later, each is ended at the exit.
start_display() {
    need Xvfb xdotool import
    rm -f "$scratch/display"
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
    xvfb_pid=$!
    at_exit "kill $xvfb_pid 2>/dev/null; wait $xvfb_pid 2>/dev/null"
    wait_until 15 test -s "$scratch/display" || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
    export DISPLAY=":$(head -n1 "$scratch/display")"
    export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_RUNTIME_DIR="$scratch/runtime"
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
}

# A window manager that frames the windows, on the display started before.
start_window_manager() {
    need openbox xprop
    openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
    openbox_pid=$!
    at_exit "kill $openbox_pid 2>/dev/null; wait $openbox_pid 2>/dev/null"
    wait_until 15 window_manager_running || fail "openbox did not start: $(cat "$scratch/openbox.log")"
}
window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
not_shown() { ! shown "$1"; }

# wait_window TITLE_REGEX: sets $window to the shown window's id.
wait_window() {
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n1) || true
    [ -n "$window" ] || fail "no window \"$1\" appeared"
}

wait_window_gone() { wait_until 20 not_shown "$1" || fail "the window \"$1\" stayed open"; }

# Keys go to the window with the input focus: wait until $window has it.
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ]; }
focus_window() {
    wait_until 2 has_focus && return 0
    xdotool windowfocus "$window"
    wait_until 5 has_focus || fail "the window $(xdotool getwindowname "$window") did not get the keyboard focus"
}

# "mousemove --sync" to where the pointer already is would wait for a motion.
click() {
    [[ "$(xdotool getmouselocation)" == "x:$1 y:$2 "* ]] || xdotool mousemove --sync "$1" "$2"
    xdotool click 1
}
# control_point NAME [DX DY]: sets point_x and point_y to the control's
# centre, or to DX DY from its top-left corner, in its dialog's pixels.
control_point() {
    local x y width height
    read -r x y width height <<<"${control_rect[$1]:?no control $1 in $control_places}"
    if [ $# -eq 3 ]; then
        point_x=$((x + $2)) point_y=$((y + $3))
    else
        point_x=$((x + width / 2)) point_y=$((y + height / 2))
    fi
}
# click_control NAME [DX DY]: a control of the main dialogs, whose client
# area begins at $client_x, $client_y on the screen.
click_control() {
    control_point "$@"
    click $((client_x + point_x)) $((client_y + point_y))
}
# page_forward NAME: a click into the trough of a main dialog's scroll bar
# just before its far arrow, so a page down or to the right whatever the
# bar's length. The arrow is taken to be no longer than the bar is thick.
page_forward() {
    local x y width height
    read -r x y width height <<<"${control_rect[$1]:?no control $1 in $control_places}"
    if [ "$height" -gt "$width" ]; then
        click_control "$1" $((width / 2)) $((height - width - 2))
    else
        click_control "$1" $((width - height - 2)) $((height / 2))
    fi
}
# click_dialog_control NAME [DX DY]: a control of the dialog $window,
# wherever on the screen the dialog stands.
click_dialog_control() {
    control_point "$@"
    xdotool mousemove --sync --window "$window" "$point_x" "$point_y"
    xdotool click 1
}
keys() { focus_window && xdotool key --delay 50 "$@"; }
type_text() { focus_window && xdotool type --delay 40 -- "$1"; }

# Types a whole path into the file dialog and takes it.
choose_file() {
    wait_window '^Fileselect$'
    keys ctrl+a
    type_text "$1"
    keys Return
    wait_window_gone '^Fileselect$'
}

# Click into an edit of the dialog $window and replace its text.
replace_text() {
    click_control "$1"
    keys ctrl+a
    type_text "$2"
}

# A program that ended stays a zombie until it is waited for.
program_running() { [ -e "/proc/$program_pid" ] && ! grep -q '^State:.*Z' "/proc/$program_pid/status" 2>/dev/null; }
program_ended() { ! program_running; }

# Starts the program in FOLDER and answers its question whether to load
# default.frm along with default.dat with the default, "Ja".
start_program_in() {
    (cd "$1" && exec "$program") >>"$scratch/orvanti.log" 2>&1 &
    program_pid=$!
    at_exit 'program_running && kill "$program_pid"; wait "$program_pid" 2>/dev/null'
    wait_window '^ORVANTI$'
    keys Return
    wait_window_gone '^ORVANTI$'
    wait_window 'Datendialog$'
}

# "Ende" in the data dialog and the exit prompt's ANSWER, reached with Tab
# from the default "Nein" and pressed with Space.
quit_with() {
    local answer=0
    while [ "${exit_answers[answer]}" != "$1" ]; do answer=$((answer + 1)); done
    wait_window 'Datendialog$'
    click_control DataControl::End
    wait_window '^ORVANTI$'
    local i
    for ((i = 0; i < answer; i++)); do keys Tab; done
    keys space
}

# Waits for the program's end and fails unless its exit status is 0.
expect_program_ends_well() {
    wait_until 20 program_ended || fail "the program did not end"
    local status=0
    wait "$program_pid" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}
