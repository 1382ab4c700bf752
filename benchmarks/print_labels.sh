#!/usr/bin/env bash
# 1000 records as A4 address labels, 3 across and 8 down (42 sheets), each
# label with four data texts, a frame and a line, printed to a 300 dpi PDF
# through the command line. Prints the median wall time and the peak memory
# of RUNS runs (7 by default). The variant "barcodes" adds a Code 128 and a
# QR code to each label, "text" the same two values as plain texts.
# Usage: benchmarks/print_labels.sh build/src/orvanti [text|barcodes]
set -euo pipefail
program=$(realpath "$1")
variant=${2:-}
runs=${RUNS:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
here=$(dirname "$(realpath "$0")")
python3 "$here/make_label_run.py" "$work" "$variant"
cd "$work"
for _ in $(seq "$runs"); do
    /usr/bin/time -f "%e %M" -o time.txt "$program" --print labels.pdf --form labels.frm --data labels.dat \
        2>/dev/null
    cat time.txt >> times.txt
done
pages=$(pdfinfo labels.pdf | awk '/^Pages:/ {print $2}')
size=$(stat -c %s labels.pdf)
python3 - "$pages" times.txt "$variant" "$size" <<'PY'
import statistics, sys
rows = [line.split() for line in open(sys.argv[2]) if line.strip()]
wall = statistics.median(float(r[0]) for r in rows)
peak = max(int(r[1]) for r in rows) / 1024
kind = f" ({sys.argv[3]})" if sys.argv[3] else ""
print(f"1000 labels{kind}, {sys.argv[1]} sheets: median {wall:.3f} s over {len(rows)} runs, "
      f"peak memory {peak:.1f} MiB, PDF {int(sys.argv[4]) / 1048576:.1f} MiB")
PY
