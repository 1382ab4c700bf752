#!/usr/bin/env bash
# Mail merges of 1,000, 10,000 and 100,000 addresses from a CSV file as A4
# labels, 3 across and 8 down, each with four data texts, a frame and a line,
# to a 300 dpi PDF through --print --csv. Prints the median wall time and the
# peak memory of RUNS runs (7 by default) for each size.
# Usage: benchmarks/merge_labels.sh build/src/orvanti [SIZES...]
set -euo pipefail
program=$(realpath "$1")
shift
sizes=("${@:-1000 10000 100000}")
read -r -a sizes <<<"${sizes[*]}"
runs=${RUNS:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
here=$(dirname "$(realpath "$0")")
cd "$work"
for size in "${sizes[@]}"; do
    python3 "$here/make_label_run.py" "$work" "$size"
    rm -f times.txt
    for _ in $(seq "$runs"); do
        /usr/bin/time -f "%e %M" -o time.txt "$program" --print merge.pdf --form labels.frm --csv labels.csv \
            2>/dev/null
        cat time.txt >> times.txt
    done
    pages=$(pdfinfo merge.pdf | awk '/^Pages:/ {print $2}')
    python3 - "$size" "$pages" times.txt <<'PY'
import statistics, sys
rows = [line.split() for line in open(sys.argv[3]) if line.strip()]
wall = statistics.median(float(r[0]) for r in rows)
peak = max(int(r[1]) for r in rows) / 1024
print(f"{int(sys.argv[1]):>7} labels, {sys.argv[2]:>5} sheets: median {wall:.3f} s over {len(rows)} runs, "
      f"peak memory {peak:.1f} MiB")
PY
done
