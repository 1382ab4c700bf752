#!/usr/bin/env bash
# Mail merges from a SQLite file and from a PostgreSQL server of the test's
# own through --sql and --query, read back from the PDFs; then what the user
# meets when the database refuses, the result is empty or the server goes
# away in the middle: status 1 and the old output kept.
# Usage: database_merge_test.sh ORVANTI EXAMPLES_FOLDER
program=$1
examples=$2
source "$(dirname "$0")/checks.sh"
server_script=$(realpath "$(dirname "$0")/../postgres_server.sh")
need pdfinfo pdftotext sqlite3 pg_config
make_scratch
cd "$scratch/examples"

# 2500 customers, every third without a town, the towns with an umlaut.
select_customers="SELECT 'Firma ' || i || ' GmbH' AS Firma, 'Frau Test ' || i AS Name,
    CASE WHEN i % 3 = 0 THEN NULL ELSE 'Köln ' || i END AS Ort"
sqlite3 kunden.db "CREATE TABLE kunden (i INTEGER);
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2500) INSERT INTO kunden SELECT i FROM n;"

# Every row once, in order, on a sheet whose first ten labels are gone.
expect_customers() {
    expect_pages "$1" 105
    [ "$(pdftotext "$1" - | grep -c '^Firma [0-9]* GmbH$')" = 2500 ] || fail "$1 does not show 2500 rows"
    [ "$(pdftotext "$1" - | grep -c '^Köln [0-9]*$')" = 1667 ] || fail "$1 does not show the 1667 towns"
    expect_text "$1" 43 'Firma 1000 GmbH'
    expect_text "$1" 43 'Firma 1001 GmbH'
    expect_text "$1" 105 'Firma 2500 GmbH'
}

"$program" --print=sqlite.pdf --sql sqlite:kunden.db --query "$select_customers FROM kunden ORDER BY i" \
    --first-label=11 2>messages || fail "the SQLite merge ended with status $?: $(cat messages)"
expect_customers sqlite.pdf

# refused STATUS MESSAGE ARGUMENTS...: the run ends with STATUS, says
# MESSAGE, and the old output stays.
refused() {
    local expected=$1 message=$2 status=0
    shift 2
    echo alt >old.pdf
    "$program" --print old.pdf "$@" 2>messages || status=$?
    [ "$status" = "$expected" ] || fail "$* ended with status $status, expected $expected: $(cat messages)"
    grep -qF -- "$message" messages || fail "$* did not say \"$message\": $(cat messages)"
    [ "$(cat old.pdf)" = alt ] || fail "$* replaced the old output"
    ! ls .old.pdf.orvanti-* >/dev/null 2>&1 || fail "$* left its temporary file"
}
refused 1 'Die Datenbank sqlite:kunden.db kann nicht gelesen werden: no such table: fehlt' \
    --sql sqlite:kunden.db --query 'SELECT * FROM fehlt'
refused 1 'Die Datenbank sqlite:fehlt.db kann nicht gelesen werden: unable to open database file' \
    --sql sqlite:fehlt.db --query 'SELECT 1'
[ ! -e fehlt.db ] || fail "opening a missing SQLite file made it"
refused 1 'Es wurde nichts gedruckt.' --sql sqlite:kunden.db --query 'SELECT i FROM kunden WHERE i < 0'
refused 2 'Das Passwort gehört nicht in die Adresse' --sql 'postgresql://anna:geheim@localhost/shop' --query 'SELECT 1'
! grep -q geheim messages || fail "the password was shown: $(cat messages)"

postgres=$(mktemp -d "${TMPDIR:-/tmp}/orvanti-pg.XXXXXX")
at_exit 'rm -rf "$postgres"'
at_exit 'bash "$server_script" stop "$postgres"'
url=$(bash "$server_script" start "$postgres") || fail "the PostgreSQL server did not start"
bash "$server_script" psql "$postgres" -c 'CREATE TABLE kunden AS SELECT i FROM generate_series(1, 2500) AS i'

"$program" --print postgres.pdf --sql "$url" --query "$select_customers FROM kunden ORDER BY i" --first-label 11 \
    2>messages || fail "the PostgreSQL merge ended with status $?: $(cat messages)"
expect_customers postgres.pdf
refused 1 'kann nicht gelesen werden: ERROR:  cannot execute DELETE in a read-only transaction' \
    --sql "$url" --query 'DELETE FROM kunden RETURNING i'
[ "$(bash "$server_script" psql "$postgres" -At -c 'SELECT count(*) FROM kunden')" = 2500 ] ||
    fail "the query changed the database"

# The server stops while the labels are made: the run ends there.
echo alt >old.pdf
status=0
"$program" --print old.pdf --sql "$url" --query "SELECT 'Name ' || i FROM generate_series(1, 2000000) AS i" \
    2>messages &
merge=$!
wait_until 60 compgen -G '.old.pdf.orvanti-*' >/dev/null || fail "the merge wrote nothing: $(cat messages)"
bash "$server_script" stop "$postgres"
wait "$merge" || status=$?
[ "$status" = 1 ] || fail "the merge of a stopped server ended with status $status: $(cat messages)"
grep -q "Die Datenbank postgresql://orvanti@/postgres?host=$postgres konnte nicht zu Ende gelesen werden: " messages ||
    fail "no word of the lost server: $(cat messages)"
[ "$(cat old.pdf)" = alt ] || fail "the broken merge replaced the old output"
! ls .old.pdf.orvanti-* >/dev/null 2>&1 || fail "the broken merge left its temporary file"
echo "PASS: $test_name"
