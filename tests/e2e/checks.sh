# Shared by the end-to-end tests (sourced): skipping and failing, clean-up at
# exit, a scratch copy of the example files and reading PDFs back.

set -euo pipefail
export LC_ALL=C.UTF-8
# The checks read the program's German texts, whatever the machine's language
# and the user's settings ask for: under the C locale it speaks German.
unset LANGUAGE
export XDG_CONFIG_HOME=/nonexistent/orvanti-tests

test_name=$(basename "$0" .sh)
start_folder=$PWD

# A missing tool skips the test; the CI machine has everything, so there it fails.
skip() {
    echo "SKIP: $*"
    if [ "${CI:-}" = true ]; then
        echo "FAIL: the CI machine must run $test_name" >&2
        exit 1
    fi
    exit 77
}

need() {
    local tool
    for tool; do command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"; done
}

# x_session.sh adds a screenshot here.
on_failure() { :; }

fail() {
    echo "FAIL: $*" >&2
    on_failure
    exit 1
}

# Clean-up steps run at exit in reverse order, also after a failure.
exit_steps=()
at_exit() { exit_steps+=("$1"); }
run_exit_steps() {
    local i
    for ((i = ${#exit_steps[@]} - 1; i >= 0; i--)); do eval "${exit_steps[i]}" || true; done
}
trap run_exit_steps EXIT
trap 'exit 1' INT TERM HUP

# wait_until SECONDS COMMAND...: true as soon as COMMAND succeeds.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# $scratch: a temporary folder; $scratch/examples a copy of the example files.
make_scratch() {
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/orvanti-$test_name.XXXXXX")
    at_exit 'rm -rf "$scratch"'
    cp -r "$examples" "$scratch/examples"
    # What the program remembers stays in the scratch folder.
    export XDG_CONFIG_HOME="$scratch/config"
}

pages() { pdfinfo "$1" | awk '/^Pages:/ { print $2 }'; }

expect_pages() {
    local count
    count=$(pages "$1") || fail "$1 is no readable PDF"
    [ "$count" = "$2" ] || fail "$1 has $count pages, expected $2"
}

# page_text PDF PAGE [OPTION]: the page's text, laid out as on the page.
page_text() { pdftotext "${3:--layout}" -f "$2" -l "$2" "$1" -; }

# expect_text PDF PAGE REGEX: a line of the page's text matches the regex.
expect_text() {
    grep -Eq -- "$3" <<<"$(page_text "$1" "$2")" || fail "page $2 of $1 shows no \"$3\""
}

expect_no_text() {
    if grep -Eq -- "$3" <<<"$(page_text "$1" "$2")"; then fail "page $2 of $1 shows \"$3\""; fi
}

# word_top_left PDF PAGE WORD: "x y" in points of the first WORD on the page.
word_top_left() {
    sed -nE "s|.*xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\".*>$3</word>.*|\1 \2|;T;p;q" <<<"$(page_text "$1" "$2" -bbox)"
}

# expect_word_at PDF PAGE WORD X Y: the word's top left corner lies within
# 2 points of (X, Y), given in millimetres from the top left of the page.
expect_word_at() {
    local at
    at=$(word_top_left "$1" "$2" "$3")
    [ -n "$at" ] || fail "page $2 of $1 has no word \"$3\""
    awk -v at="$at" -v x="$4" -v y="$5" 'BEGIN {
        split(at, p, " "); dx = p[1] - x * 72 / 25.4; dy = p[2] - y * 72 / 25.4
        exit !(dx * dx <= 4 && dy * dy <= 4) }' ||
        fail "\"$3\" on page $2 of $1 is at $at points, expected about ($4 mm, $5 mm)"
}
