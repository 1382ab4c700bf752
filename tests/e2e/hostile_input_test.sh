#!/usr/bin/env bash
# Files and command lines made to hurt, through the real program: every run
# ends within 10 s and 500 MB of address space, with the status it should
# have and a message saying what was wrong, and never echoes a control
# character from a file to the terminal.
# Usage: hostile_input_test.sh ORVANTI EXAMPLES_FOLDER
program=$1
examples=$2
source "$(dirname "$0")/checks.sh"
need timeout prlimit mkfifo sqlite3
make_scratch
cd "$scratch/examples"
export XDG_CONFIG_HOME="$scratch/config"
mkdir -p "$XDG_CONFIG_HOME/orvanti"

MemoryLimit=$((500 * 1000 * 1000))

# form_with NEW LINE=VALUE...: default.frm with whole lines replaced, CR LF kept.
form_with() {
    local new=$1
    shift
    awk -v changes="$*" 'BEGIN {
            n = split(changes, all, " ")
            for (i = 1; i <= n; i++) { at = index(all[i], "="); value[substr(all[i], 1, at - 1)] = substr(all[i], at + 1) }
        }
        (FNR in value) { $0 = value[FNR] "\r" }
        { print }' default.frm >"$new"
}
# The line of text k of slot s, and of setting n.
slot() { echo $((25 + ($1 - 1) * 40 + $2)); }
setting() { echo $((5 + $1)); }
PosX=2 PosY=3 RepeatAcross=4 RepeatDown=5 RepeatGapX=6 Param1=8 Param2=14 Param3=15 Param4=16
CountAcross=8 CountDown=9

# run NAME STATUS REGEX ARGS...: the program with ARGS ends within the limits
# with STATUS ("fails": any but 0) and, unless REGEX is empty, a message on
# standard error that matches it.
run() {
    local name=$1 expected=$2 regex=$3
    shift 3
    local status=0
    timeout -k 2 10 prlimit --as=$MemoryLimit "$program" "$@" >"$scratch/out" 2>"$scratch/err" </dev/null ||
        status=$?
    [ "$status" -ne 124 ] && [ "$status" -ne 137 ] || fail "$name: still running after 10 s"
    [ "$status" -lt 128 ] || fail "$name: ended by signal $((status - 128)): $(tail -n 3 "$scratch/err")"
    if [ "$expected" = fails ]; then
        [ "$status" -ne 0 ] || fail "$name: status 0"
    else
        [ "$status" -eq "$expected" ] || fail "$name: status $status, expected $expected: $(tail -n 3 "$scratch/err")"
    fi
    [ -z "$regex" ] || grep -Eq -- "$regex" "$scratch/err" || fail "$name: no message \"$regex\": $(cat "$scratch/err")"
    ! grep -q $'[\x01-\x08\x0b\x0c\x0e-\x1f\x7f]' "$scratch/err" || fail "$name: a control character on the terminal"
}

# A named input that is refused writes nothing and ends with status 1.
head -c 500 default.frm >short.frm
head -c 200 default.art >short.art
mkdir folder.frm
mkfifo pipe.frm pipe.dat
for input in "--form short.frm" "--articles short.art" "--form /dev/zero" "--data /dev/zero" "--articles /dev/zero" \
    "--form pipe.frm" "--data pipe.dat" "--form folder.frm"; do
    # shellcheck disable=SC2086  # the option and its value
    run "$input" 1 'nicht geladen|ein Ordner' --print refused.pdf $input
    [ ! -e refused.pdf ] || fail "$input: a PDF was written"
done
run "a folder" 1 'folder\.frm ist ein Ordner, keine Datei' --preview refused.png --form folder.frm
# Links that lead to no file, in a circle or nowhere, are said to be that.
ln -s loop.frm loop.frm
ln -s nowhere.dat dangling.dat
ln -s loop.csv loop.csv
run "a link in a circle" 1 'loop\.frm ist eine symbolische Verknüpfung, die zu keiner Datei führt' --print refused.pdf \
    --form loop.frm
run "a link to nothing" 1 'dangling\.dat ist eine symbolische Verknüpfung' --print refused.pdf --data dangling.dat
run "a CSV link in a circle" 1 'Verknüpfungen des Namens führen im Kreis' --print refused.pdf --csv loop.csv
[ ! -e refused.pdf ] || fail "a PDF was written of a link to nothing"

# A data file cut inside its first record gives none of the records asked for.
printf 'Version 1.1\r\n\r\n\r\n\r\n\r\nMeier\r\nHans\r\n' >cut.dat
run "data cut before its first record" 1 'cut\.dat enthält keinen vollständigen Datensatz' --print refused.pdf --data cut.dat
[ ! -e refused.pdf ] || fail "a PDF was written of no record"

# A print killed while it writes leaves its hidden temporary beside the
# target; the next run onto that target removes it, though it fails itself.
temporaries() { compgen -G '.killed.pdf.orvanti-*'; }
"$program" --print killed.pdf --copies 999 >/dev/null 2>&1 &
killed=$!
at_exit 'kill -KILL "$killed" 2>/dev/null || true'
wait_until 20 temporaries >/dev/null || fail "the print to be killed made no temporary"
kill -KILL "$killed"
wait "$killed" 2>/dev/null || true
temporaries >/dev/null || fail "the killed print left no temporary"
status=0
prlimit --fsize=20000 "$program" --print killed.pdf 2>"$scratch/err" || status=$?
[ "$status" -eq 1 ] && grep -q 'zu groß' "$scratch/err" ||
    fail "a print beyond the file size limit ended with status $status: $(cat "$scratch/err")"
left=$(temporaries) && fail "a temporary of a killed print is still there: $left"
[ ! -e killed.pdf ] || fail "a PDF beyond the file size limit was written"

# An output that cannot be written, or that is an input.
for mode in --print --preview --form-info --ledger; do
    run "$mode /dev/full" 1 'nicht geschrieben' $mode /dev/full
done
printf ' Meier\r\n01.01.26 1 Etiketten je 1 an Kasse\r\n' >default.jou
run "--journal /dev/full" 1 'nicht geschrieben' --journal /dev/full
run "output is the input" 2 'zugleich die Eingabe' --print default.frm --form default.frm
# The journal beside the article file holds the bookings of every run.
for mode in --print --preview --form-info --ledger --journal; do
    run "$mode over the journal" 2 'zugleich die Eingabe default\.jou' $mode default.jou
done
[ "$(cat default.jou)" = $' Meier\r\n01.01.26 1 Etiketten je 1 an Kasse\r' ] || fail "the journal was replaced"
# A disk that fills up on the way (here a file size limit): the first write
# that fails ends the run, a merge of a million rows too; the file that was
# there stays, and no temporary is left beside it.
awk 'BEGIN { for (r = 1; r <= 1000000; r++) printf "Firma %d GmbH;Frau Test %d;Weg %d\r\n", r, r, r }' >million.csv
for output in "--print full.pdf --csv million.csv" "--print full.pdf --range 1-30 --copies 999" "--preview full.png"; do
    target=${output#* }
    target=${target%% *}
    echo before >"$target"
    status=0
    # shellcheck disable=SC2086  # the options and their values
    timeout -k 2 10 prlimit --as=$MemoryLimit --fsize=4096 "$program" $output 2>"$scratch/err" ||
        status=$?
    [ "$status" -ne 124 ] && [ "$status" -ne 137 ] || fail "$output onto a full disk: still running after 10 s"
    [ "$status" -eq 1 ] || fail "$output onto a full disk: status $status: $(tail -n 3 "$scratch/err")"
    grep -q 'Die Datei wird zu groß' "$scratch/err" || fail "$output onto a full disk: no reason: $(cat "$scratch/err")"
    [ "$(cat "$target")" = before ] || fail "$output onto a full disk: the old $target was replaced"
    ! compgen -G ".$target.orvanti-*" >/dev/null || fail "$output onto a full disk: a temporary is left"
    rm "$target"
done
rm million.csv
# Nor is a picture or a text file the form reads.
printf 'BM' >bild.bmp
printf 'Zeile\r\n' >zeile.txt
form_with media.frm "$(slot 55 $PosX)=60" "$(slot 55 $PosY)=60" "$(slot 55 $Param1)=bild.bmp" \
    "$(slot 60 $PosX)=60" "$(slot 60 $PosY)=200" "$(slot 60 $Param1)=zeile.txt"
run "output is the form's picture" 2 'zugleich die Eingabe bild\.bmp' --preview bild.bmp --form media.frm
run "output is the form's text file" 2 'zugleich die Eingabe zeile\.txt' --print ./zeile.txt --form media.frm
run "form info over the form's picture" 2 'zugleich die Eingabe bild\.bmp' --form-info bild.bmp --form media.frm
run "ledger over the form's text file" 2 'zugleich die Eingabe zeile\.txt' --ledger zeile.txt --form media.frm
[ "$(cat bild.bmp)" = BM ] && [ "$(cat zeile.txt)" = $'Zeile\r' ] || fail "a file the form reads was replaced"
# The form a data file brings along is read too, whatever the case of its name.
cp default.dat kunden.dat
cp default.frm KUNDEN.frm
run "output is the data file's form" 2 'zugleich die Eingabe' --print KUNDEN.frm --data kunden.dat
cmp -s default.frm KUNDEN.frm || fail "the data file's form was overwritten"
# A merge reads the database file it names, and the pictures its rows name,
# also in a later block of rows.
sqlite3 kunden.db "CREATE TABLE kunden (name); INSERT INTO kunden VALUES ('Frau Brandt');"
cp kunden.db kunden.before
run "output is the merge's database" 2 'zugleich die Eingabe kunden\.db' --print kunden.db --form default.frm \
    --sql sqlite:kunden.db --query "SELECT name FROM kunden"
cmp -s kunden.db kunden.before || fail "the merge's database was overwritten"
{ seq 2500; echo '#Bild BILD.BMP'; } >bilder.csv
run "output is a picture a merged row names" 2 'zugleich die Eingabe bild\.bmp' --print bild.bmp --form default.frm \
    --csv bilder.csv
[ "$(cat bild.bmp)" = BM ] || fail "the picture a merged row names was replaced"
! compgen -G ".bild.bmp.orvanti-*" >/dev/null || fail "the refused merge left a temporary"
run "an option name as the output" 2 'Zur Option --print fehlt der Wert' --print --save
test ! -e ./--save || fail "a PDF named --save was written"

# Journals that are no file, or one line of 50 MB, which is printed as far
# as a line can be, within the memory limit.
ln -sf /dev/zero default.jou
run "journal /dev/zero" 1 'Journal .* konnte nicht gelesen werden' --journal journal.pdf
rm default.jou && mkfifo default.jou
run "journal FIFO" 1 'Journal .* konnte nicht gelesen werden' --journal journal.pdf
rm default.jou && head -c 50000000 /dev/zero | tr '\0' x >default.jou
run "journal of one long line" 0 'Journal .* ist in Zeile 1 besch' --journal journal.pdf
rm default.jou journal.pdf
run "no journal" 1 'Keine Journaldatei gefunden' --journal journal.pdf
[ ! -e journal.pdf ] || fail "a PDF was written without a journal"

# The settings file as a FIFO is not waited for.
mkfifo "$XDG_CONFIG_HOME/orvanti/orvanti.conf"
run "settings FIFO" 0 '' --print settings.pdf
rm "$XDG_CONFIG_HOME/orvanti/orvanti.conf"

# Repeat counts without bound, printed and shown.
for count in 99999999999 1e308 '&H7FFFFFFF'; do
    form_with repeat.frm "$(slot 1 $RepeatAcross)=$count" "$(slot 1 $RepeatDown)=$count"
    run "repeat $count" 0 '' --print repeat.pdf --form repeat.frm
    run "repeat $count shown" 0 '' --preview repeat.png --form repeat.frm
done
form_with repeat.frm "$(slot 1 $RepeatAcross)=1000" "$(slot 1 $RepeatDown)=1000" "$(slot 1 $RepeatGapX)="
run "1000 x 1000 copies" 0 '' --print repeat.pdf --form repeat.frm
run "1000 x 1000 copies shown" 0 '' --preview repeat.png --form repeat.frm

# Positions, sizes, pen widths and angles far beyond any sheet.
far=99999999999
form_with extreme.frm "$(slot 1 $PosX)=-$far" "$(slot 1 $PosY)=5000" "$(slot 1 $Param2)=$far" \
    "$(slot 40 $PosX)=-$far" "$(slot 40 $PosY)=100" "$(slot 40 $Param2)=$far" "$(slot 40 $Param3)=$far" \
    "$(slot 40 $Param4)=$far" "$(slot 50 $PosX)=100" "$(slot 50 $PosY)=100" "$(slot 50 $Param2)=$far" \
    "$(slot 50 $Param3)=1e308" "$(slot 45 $PosX)=100" "$(slot 45 $PosY)=100" "$(slot 45 $Param2)=$far" \
    "$(slot 45 $Param3)=-$far"
run "extreme numbers" 0 '' --print extreme.pdf --form extreme.frm
run "extreme numbers shown" 0 '' --preview extreme.png --form extreme.frm

# Every slot repeated without bound on every label of the sheet: each page
# draws its share of copies, and the run says once that the rest is left out.
every=()
for s in $(seq 1 54); do
    every+=("$(slot "$s" $PosX)=60" "$(slot "$s" $PosY)=110" "$(slot "$s" $RepeatAcross)=$far"
        "$(slot "$s" $RepeatDown)=$far")
    if [ "$s" -ge 40 ]; then
        every+=("$(slot "$s" $Param2)=600" "$(slot "$s" $Param3)=300")
    elif [ "$s" -ge 20 ]; then
        every+=("$(slot "$s" $Param1)=Fest")
    fi
done
form_with every.frm "${every[@]}"
run "every slot repeated" 0 'Zu viele Wiederholungen' --print every.pdf --form every.frm
[ "$(grep -c 'Zu viele Wiederholungen' "$scratch/err")" -eq 1 ] || fail "copies left out told more than once"
run "every slot repeated shown" 0 'Zu viele Wiederholungen' --preview every.png --form every.frm
# A text file of long lines repeated without bound: what each copy draws counts.
line=$(head -c 2000 /dev/zero | tr '\0' W)
for _ in $(seq 15); do printf '%s\r\n' "$line"; done >zeilen.txt
form_with lines.frm "$(slot 60 $PosX)=60" "$(slot 60 $PosY)=110" "$(slot 60 $Param1)=zeilen.txt" \
    "$(slot 60 $Param2)=30" "$(slot 60 $RepeatAcross)=$far" "$(slot 60 $RepeatDown)=$far" "$(slot 60 $RepeatGapX)=30"
run "long lines repeated" 0 'Zu viele Wiederholungen' --print lines.pdf --form lines.frm
run "long lines repeated shown" 0 'Zu viele Wiederholungen' --preview lines.png --form lines.frm
# A position beyond every page says so, not that the grid conflicts.
form_with beyond.frm "$(slot 1 $PosY)=1e308"
run "position 1e308" 1 'Feld 1 liegt mit der Position 1e308' --print beyond.pdf --form beyond.frm

# Pictures, text files and sounds that are devices or FIFOs, and a picture
# path with terminal escapes.
mkfifo pipe.txt
for file in /dev/zero pipe.txt; do
    form_with files.frm "$(slot 55 $PosX)=100" "$(slot 55 $PosY)=100" "$(slot 55 $Param1)=$file" \
        "$(slot 60 $PosX)=100" "$(slot 60 $PosY)=200" "$(slot 60 $Param1)=$file" "$(slot 68 $Param1)=$file"
    # Each is reported and the rest printed, as for a missing file.
    run "slot files $file" 0 'konnte nicht gelesen werden' --print files.pdf --form files.frm
    run "slot files $file shown" 0 'konnte nicht gelesen werden' --preview files.png --form files.frm
done
form_with escape.frm "$(slot 55 $PosX)=100" "$(slot 55 $PosY)=100" "$(slot 55 $Param1)="$'\e]0;titel\a\e[2Jbild.bmp'
run "escapes in a path" 0 'bild\.bmp' --print escape.pdf --form escape.frm

# The command line.
run "copies beyond 999" 2 'copies' --print c.pdf --copies 71582789
run "copies 0" 2 'copies' --print c.pdf --copies 0
run "dpi below 72" 2 'dpi' --print c.pdf --dpi 71
run "dpi above 2400" 2 'dpi' --print c.pdf --dpi 2401
run "a reversed range" 0 '5-2' --print c.pdf --range 5-2
run "first label beyond the sheet" 0 'first-label 1000 liegt hinter dem letzten der 24 Plätze' \
    --print c.pdf --first-label 1000
run "first label of a list" 0 'first-label wirkt nur bei einem Etikettenbogen' --print c.pdf --first-label 5 \
    --form liste.frm
run "a range beyond the records" 0 'reicht hinter die letzte Position 30; gedruckt wird nur die Position 30' \
    --print c.pdf --range 100-200
run "a range before the first record" 0 'range 0-3 beginnt vor der ersten Position 1; gedruckt wird ab der Position 1' \
    --print c.pdf --range 0-3
run "a selection beyond the records" 0 \
    'selection 31 liegt hinter der letzten Position 30; gedruckt wird die Position 30' --print c.pdf --selection 31
run "a preview beyond the records" 0 'record 99 liegt hinter der letzten Position 30; gezeigt wird die Position 30' \
    --preview c.png --record 99
run "positions within the records" 0 '' --print c.pdf --selection 30
! grep -q Warnung "$scratch/err" || fail "a warning for a position within the records: $(cat "$scratch/err")"
run "--record without a preview" 0 'record' --print c.pdf --record 3
run "--help" 0 '' --help
grep -q -- '--copies' "$scratch/out" || fail "--help lists no --copies"
run "-h" 0 '' -h
run "--version" 0 '' --version
grep -q '^orvanti ' "$scratch/out" || fail "--version prints no version"
echo "PASS"
