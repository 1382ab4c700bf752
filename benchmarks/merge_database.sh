#!/usr/bin/env bash
# The labels of merge_labels.sh from three sources: the CSV file through
# --csv, a SQLite file and a PostgreSQL server of its own (started as the
# tests start theirs) through --sql and --query, the same addresses in
# each. Prints, for each source, the median wall time of RUNS runs (5 by
# default), the time per row and the peak memory.
# Usage: benchmarks/merge_database.sh build/src/orvanti [ROWS]
set -euo pipefail
program=$(realpath "$1")
rows=${2:-100000}
runs=${RUNS:-5}
here=$(dirname "$(realpath "$0")")
server="$here/../tests/postgres_server.sh"
work=$(mktemp -d)
postgres=$(mktemp -d)
trap 'bash "$server" stop "$postgres"; rm -rf "$work" "$postgres"' EXIT
cd "$work"
python3 "$here/make_label_run.py" "$work" "$rows"

# The addresses of make_label_run.py, row i.
columns="'Firma ' || i || ' GmbH' AS firma, 'Frau Erika Musterfrau' AS name, 'Musterstraße ' || i AS strasse"
sqlite3 labels.db "CREATE TABLE adressen AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n
    WHERE i < $rows) SELECT i, $columns, printf('%05d Musterstadt', 10000 + i % 90000) AS ort FROM n;"
url=$(bash "$server" start "$postgres")
bash "$server" psql "$postgres" -c "CREATE TABLE adressen AS SELECT i, $columns,
    lpad((10000 + i % 90000)::text, 5, '0') || ' Musterstadt' AS ort FROM generate_series(1, $rows) AS i;"
query="SELECT firma, name, strasse, ort FROM adressen ORDER BY i"

# measure NAME ARGUMENTS...: the runs of one source.
measure() {
    local name=$1
    shift
    rm -f times.txt
    for _ in $(seq "$runs"); do
        /usr/bin/time -f "%e %M" -o time.txt "$program" --print merge.pdf --form labels.frm "$@" 2>/dev/null
        cat time.txt >>times.txt
    done
    pdftotext merge.pdf - | grep -o 'Firma [0-9]* GmbH' | wc -l >labels.txt
    python3 - "$name" "$rows" "$(cat labels.txt)" times.txt <<'PY'
import statistics, sys
name, rows, labels = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
runs = [line.split() for line in open(sys.argv[4]) if line.strip()]
wall = statistics.median(float(r[0]) for r in runs)
peak = max(int(r[1]) for r in runs) / 1024
print(f"{name:<10} {rows:>7} rows, {labels:>7} labels: median {wall:.3f} s over {len(runs)} runs, "
      f"{wall / rows * 1e6:.1f} µs per row, peak memory {peak:.1f} MiB")
PY
}

measure csv --csv labels.csv
measure sqlite --sql sqlite:labels.db --query "$query"
measure postgresql --sql "$url" --query "$query"
