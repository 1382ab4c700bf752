#!/usr/bin/env bash
# 1000 records as A4 address labels, 3 across and 8 down (42 sheets), each
# label with four data texts, a frame and a line, printed to a 300 dpi PDF
# through the command line. Prints the median wall time and the peak memory
# of RUNS runs (7 by default).
# Usage: benchmarks/print_labels.sh build/src/orvanti
set -euo pipefail
program=$(realpath "$1")
runs=${RUNS:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
here=$(dirname "$(realpath "$0")")
python3 "$here/make_label_run.py" "$work"
cd "$work"
for _ in $(seq "$runs"); do
    /usr/bin/time -f "%e %M" -o time.txt "$program" --print labels.pdf --form labels.frm --data labels.dat \
        2>/dev/null
    cat time.txt >> times.txt
done
pages=$(pdfinfo labels.pdf | awk '/^Pages:/ {print $2}')
python3 - "$pages" times.txt <<'PY'
import statistics, sys
rows = [line.split() for line in open(sys.argv[2]) if line.strip()]
wall = statistics.median(float(r[0]) for r in rows)
peak = max(int(r[1]) for r in rows) / 1024
print(f"1000 labels, {sys.argv[1]} sheets: median {wall:.3f} s over {len(rows)} runs, peak memory {peak:.1f} MiB")
PY
