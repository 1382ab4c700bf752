#!/usr/bin/env bash
# A PostgreSQL server of the tests' own: a cluster made by initdb in a given
# empty folder, listening only on a Unix socket there, the superuser
# "orvanti" trusted. As root (CI runs as root) the server runs as the
# unprivileged user nobody, who is given the folder.
#   postgres_server.sh start FOLDER   prints the connection URI
#   postgres_server.sh psql FOLDER [PSQL OPTIONS]
#   postgres_server.sh stop FOLDER    at once, as a crash would end it
# The caller removes the folder.
set -euo pipefail
bin=$(pg_config --bindir)
[ -x "$bin/postgres" ] || { echo "no PostgreSQL server in $bin (Debian: postgresql)" >&2; exit 77; }
command=$1
folder=$2
shift 2
as_server=()
if [ "$(id -u)" -eq 0 ]; then as_server=(runuser -u nobody --); fi
superuser=orvanti

case $command in
start)
    [ "$(id -u)" -ne 0 ] || chown nobody "$folder"
    # The server's user may not enter the caller's folder.
    cd "$folder"
    "${as_server[@]}" "$bin/initdb" -A trust -U "$superuser" -E UTF8 --locale=C.UTF-8 -D "$folder/data" \
        >"$folder/initdb.log" 2>&1 || { cat "$folder/initdb.log" >&2; exit 1; }
    "${as_server[@]}" "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w \
        -o "-k $folder -c listen_addresses='' -F" start >/dev/null || { cat "$folder/server.log" >&2; exit 1; }
    echo "postgresql://$superuser@/postgres?host=$folder"
    ;;
psql)
    exec "$bin/psql" -X -q -v ON_ERROR_STOP=1 -h "$folder" -U "$superuser" -d postgres "$@"
    ;;
stop)
    cd "$folder"
    [ -e "$folder/data/postmaster.pid" ] || exit 0
    "${as_server[@]}" "$bin/pg_ctl" -D "$folder/data" -m immediate -w stop >/dev/null 2>&1
    ;;
esac
