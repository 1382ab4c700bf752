#!/usr/bin/env bash
# A file an unattended run finds as its default file is taken as the same
# file named on the command line is, in every command: refused, it ends the
# run with status 1 and no output; loaded, it shows what it shows at start.
# So does the form a named data file brings along.
# Usage: unattended_loads_test.sh ORVANTI EXAMPLES_FOLDER
program=$1
examples=$2
source "$(dirname "$0")/checks.sh"
need pdftotext
make_scratch

# in_folder NAME: a fresh empty folder of that name, made the current one.
in_folder() {
    rm -rf "${scratch:?}/$1"
    mkdir "$scratch/$1"
    cd "$scratch/$1"
}

# run NAME STATUS ARGS...: the program with ARGS ends with STATUS.
run() {
    local name=$1 expected=$2 status=0
    shift 2
    "$program" "$@" >/dev/null 2>"$scratch/err" </dev/null || status=$?
    [ "$status" -eq "$expected" ] || fail "$name: status $status, expected $expected: $(tail -n 3 "$scratch/err")"
}

# Files no load takes: a form and an article file cut short, data with a
# character Windows-1252 lacks, data larger than a load reads.
refused_file() {
    case $1 in
        cut.frm) head -c 500 "$examples/default.frm" ;;
        cut.art) head -c 200 "$examples/default.art" ;;
        foreign.dat) printf '\xef\xbb\xbfVersion 1.1\r\n\r\n\r\n\r\n\r\nMeier \xe4\xb8\x80\r\n' ;;
        huge.dat) head -c $((16 * 1024 * 1024 + 1)) /dev/zero | tr '\0' 'x' ;;
    esac
}
option_of() {
    case $1 in
        *.frm) echo --form ;;
        *.dat) echo --data ;;
        *.art) echo --articles ;;
    esac
}

outputs=("--print out.pdf" "--preview out.png" "--form-info out.pdf" "--ledger out.pdf" "--journal out.pdf")
for file in cut.frm cut.art foreign.dat huge.dat; do
    default=default.${file##*.}
    for output in "${outputs[@]}"; do
        # shellcheck disable=SC2086  # the option and its value
        set -- $output
        for named in no yes; do
            in_folder refused
            printf ' Meier\r\n01.01.26 1 Etiketten je 1 an Kasse\r\n' >default.jou
            if [ $named = yes ]; then
                refused_file "$file" >"$file"
                run "$output $(option_of "$file") $file" 1 "$@" "$(option_of "$file")" "$file"
                expected="$file wurde nicht geladen"
            else
                refused_file "$file" >"$default"
                run "$output with $file as $default" 1 "$@"
                expected="$default wurde nicht geladen"
            fi
            grep -q "$expected; es wird nichts ausgegeben" "$scratch/err" ||
                fail "$output, $file: no message \"$expected\": $(cat "$scratch/err")"
            [ ! -e "$2" ] || fail "$output, $file named: $named: $2 was written"
        done
    done
done

# A refused default file that the line replaces by a file of its kind does
# not stop the run.
in_folder replaced
refused_file cut.frm >default.frm
cp "$examples/default.frm" good.frm
run "a refused default form replaced by --form" 0 --print out.pdf --form good.frm
[ -s out.pdf ] || fail "no PDF of the form that replaced the refused default form"

# The form a named data file brings along is taken on the run's "Ja": one
# that does not load would leave the run with a form it was not given.
in_folder linked
cp "$examples/default.frm" "$examples/default.dat" .
cp default.dat kunden.dat
refused_file cut.frm >KUNDEN.frm
for output in "${outputs[@]}"; do
    # shellcheck disable=SC2086  # the option and its value
    set -- $output
    run "$output --data kunden.dat with a cut KUNDEN.frm" 1 "$@" --data kunden.dat
    grep -q "KUNDEN\.frm wurde nicht geladen; es wird nichts ausgegeben" "$scratch/err" ||
        fail "$output: no message that KUNDEN.frm was not loaded: $(cat "$scratch/err")"
    [ ! -e "$2" ] || fail "$output --data kunden.dat with a cut KUNDEN.frm: $2 was written"
done
run "--data kunden.dat with a cut KUNDEN.frm and --form" 0 --print out.pdf --data kunden.dat --form default.frm
cp "$examples/liste.frm" KUNDEN.frm
run "--data kunden.dat with its form" 0 --print out.pdf --data kunden.dat

# Account 1 holds 10 and links account 2 (5) to add and half of account 3
# (3.33, cut to 1.66) to subtract: its consolidated balance is 13.34.
ledger_file() {
    awk 'BEGIN {
        accounts = 15 + 300 * 15
        line[1] = "Version 1.1"; line[2] = "aus"
        line[accounts + 1] = 1; line[accounts + 3] = 10; line[accounts + 4] = 2; line[accounts + 9] = "3P50"
        line[accounts + 16] = 2; line[accounts + 18] = 5
        line[accounts + 31] = 3; line[accounts + 33] = 3.33
        for (i = 1; i <= 5265; i++) printf "%s\r\n", line[i]
    }'
}
NewBalanceLine=$((15 + 300 * 15 + 13))

for command in ledger print preview; do
    for named in no yes; do
        in_folder balance
        cp "$examples/default.frm" "$examples/default.dat" .
        if [ $named = yes ]; then
            file=lager.art
            articles=(--articles lager.art)
        else
            file=default.art
            articles=()
        fi
        ledger_file >$file
        case $command in
            ledger)
                run "--ledger ${articles[*]}" 0 --ledger out.pdf "${articles[@]}"
                # The accounts follow the articles, pages later.
                pdftotext -layout out.pdf - | grep -Eq 'Bestand neu +13\.34' ||
                    fail "--ledger ${articles[*]} shows no new balance of 13.34"
                ;;
            print) run "--print ${articles[*]} --save" 0 --print out.pdf "${articles[@]}" --save ;;
            preview) run "--preview ${articles[*]} --save" 0 --preview out.png "${articles[@]}" --save ;;
        esac
        if [ $command != ledger ]; then
            saved=$(sed -n "${NewBalanceLine}p" $file | tr -d '\r')
            [ "$saved" = 13.34 ] || fail "--$command ${articles[*]} --save wrote \"$saved\" as the new balance"
        fi
    done
done
echo "PASS"
