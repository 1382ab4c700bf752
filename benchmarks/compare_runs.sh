#!/usr/bin/env bash
# Two builds of the program on the 1000-label benchmark (the form and data
# of print_labels.sh), run in pairs, one after the other, RUNS times (7 by
# default) so that both meet the same load on a busy machine: the median
# wall time of each, and the instructions of one run each under callgrind,
# which load does not change.
# Usage: benchmarks/compare_runs.sh BEFORE AFTER [OPTIONS...]
# OPTIONS replace "--data labels.dat", e.g. "--csv labels.csv"; FORM=labels_file.frm
# takes the form with a text-file slot.
set -euo pipefail
before=$(realpath "$1")
after=$(realpath "$2")
shift 2
options=("${@:---data labels.dat}")
read -r -a options <<<"${options[*]}"
runs=${RUNS:-7}
form=${FORM:-labels.frm}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
here=$(dirname "$(realpath "$0")")
python3 "$here/make_label_run.py" "$work" 1000
cd "$work"
run() { /usr/bin/time -f "%e" -a -o "$2" "$1" --print out.pdf --form "$form" "${options[@]}" 2>/dev/null; }
for _ in $(seq "$runs"); do
    run "$before" before.txt
    run "$after" after.txt
done
instructions() {
    valgrind --tool=callgrind --callgrind-out-file=callgrind.out "$1" --print out.pdf --form "$form" \
        "${options[@]}" >/dev/null 2>&1
    awk '/^summary:/ {print $2}' callgrind.out
}
if command -v valgrind >/dev/null; then
    echo "$(instructions "$before") $(instructions "$after")" > instructions.txt
else
    echo "- -" > instructions.txt
fi
python3 - <<'PY'
import statistics
before = statistics.median(float(l) for l in open("before.txt") if l.strip())
after = statistics.median(float(l) for l in open("after.txt") if l.strip())
ib, ia = open("instructions.txt").read().split()
def mega(text):
    return f"{int(text) / 1e6:.0f} M" if text != "-" else "-"
print(f"before: median {before:.3f} s, {mega(ib)} instructions")
print(f"after:  median {after:.3f} s, {mega(ia)} instructions")
if ib != "-":
    print(f"change: {100 * (after - before) / before:+.1f} % time, {100 * (int(ia) - int(ib)) / int(ib):+.1f} % instructions")
PY
