#!/usr/bin/env bash
# The same session in German and in English, driven by real input: a new
# record typed, the records printed through the print dialog into a PDF, and
# "Ende" -> "Alle" ("Exit" -> "All"). English is chosen by the settings file
# against LANGUAGE=de, German by LANGUAGE=de alone; the command line speaks
# English with LANGUAGE=en. The files both sessions
# save are the same byte for byte, and so are the printed pages' texts; what
# the English session showed is kept as screenshots when ORVANTI_SHOTS names
# a folder.
# Usage: english_session_test.sh ORVANTI EXAMPLES_FOLDER CONTROL_PLACES
program=$1
examples=$2
control_places=$3
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/x_session.sh"
need pdftotext
make_scratch
start_display
export CUPS_SERVER=$scratch/no-print-server
customer='Jörg Testmann'
settings=$XDG_CONFIG_HOME/orvanti/orvanti.conf
written() { [ -s "$1" ] && pdfinfo "$1" >/dev/null 2>&1; }
shot() { [ -z "${ORVANTI_SHOTS:-}" ] || import -window root "$ORVANTI_SHOTS/$1.png"; }

# session LANGUAGE DATA_TITLE PRINT_TITLE: the session in its own copy of the
# examples, ending with "All", the second answer of the exit prompt.
session() {
    local folder=$scratch/$1
    cp -r "$examples" "$folder"
    rm -f "$HOME/print.pdf"
    (cd "$folder" && LANGUAGE=de exec "$program") >>"$scratch/orvanti.log" 2>&1 &
    program_pid=$!
    at_exit 'program_running && kill "$program_pid"; wait "$program_pid" 2>/dev/null'
    wait_window '^ORVANTI$'
    shot "$1-load-question"
    keys Return # load default.frm along with default.dat
    wait_window_gone '^ORVANTI$'
    wait_window "$2\$"
    click_control DataControl::NewRecord
    replace_text "DataControl::rowEdit(1)" "$customer"
    shot "$1-data-dialog"
    click_control DataControl::Print
    wait_window "^$3\$"
    shot "$1-print-dialog"
    keys Return
    wait_window_gone "^$3\$"
    wait_until 30 written "$HOME/print.pdf" || fail "the $1 session printed no $HOME/print.pdf"
    mv "$HOME/print.pdf" "$scratch/$1.pdf"
    wait_window "$2\$"
    click_control DataControl::End
    wait_window '^ORVANTI$'
    shot "$1-exit-prompt"
    keys Tab space
    expect_program_ends_well
}

session de 'Datendialog' 'Drucken'
mkdir -p "$(dirname "$settings")"
printf '[ui]\nlanguage=en\n' >"$settings"
session en 'Data dialog' 'Print'

# The command line speaks English by LANGUAGE alone, German without it.
LANGUAGE=en "$program" --help | grep -q '^Usage: orvanti \[OPTION \[VALUE\]\]' ||
    fail "LANGUAGE=en orvanti --help printed no English usage"
status=0
LANGUAGE=en "$program" --copies 0 --print x.pdf 2>"$scratch/refusal" || status=$?
[ "$status" -eq 2 ] && grep -q '^orvanti: Invalid value for --copies: 0 (allowed are 1 to 999)$' "$scratch/refusal" ||
    fail "an English refusal of the command line reads: $(cat "$scratch/refusal")"
"$program" --help | grep -q '^Usage: orvanti' || fail "orvanti --help does not follow the settings file"
rm "$settings"
"$program" --help | grep -q '^Aufruf: orvanti' || fail "orvanti --help is not German without a language"

for file in default.frm default.dat default.art; do
    cmp "$scratch/de/$file" "$scratch/en/$file" || fail "$file saved in English differs from the German one"
done
grep -q "Testmann" <(iconv -f WINDOWS-1252 -t UTF-8 "$scratch/en/default.dat") ||
    fail "the English session did not save the new record"
cmp <(pdftotext -layout "$scratch/de.pdf" -) <(pdftotext -layout "$scratch/en.pdf" -) ||
    fail "the pages printed in English differ from the German ones"
echo "PASS"
