#!/usr/bin/env bash
# The print path of a user with a printer: a cups-pdf queue as the system's
# default printer, "Drucken" in the data dialog, the print dialog accepted
# with Return. The job must arrive as a PDF of the two label sheets; cups-pdf
# renders the fonts again, so only the pages are counted.
# As root it starts cupsd when none runs and adds the queue, and takes both
# away again; otherwise it needs a running cupsd with a cups-pdf default queue.
# Usage: cups_print_test.sh ORVANTI EXAMPLES_FOLDER CONTROL_PLACES
program=$1
examples=$2
control_places=$3
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/x_session.sh"
need lpstat pdfinfo
make_scratch

cups_running() { [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ]; }
default_queue() { lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p'; }
is_cups_pdf() { [ "$(lpstat -v "$1" 2>/dev/null)" = "device for $1: cups-pdf:/" ]; }

if [ "$(id -u)" -ne 0 ]; then
    queue=$(default_queue)
    cups_running && [ -n "$queue" ] && is_cups_pdf "$queue" ||
        skip "setting up CUPS needs root, and no running cupsd has a cups-pdf default queue"
else
    need cupsd lpadmin lpinfo
    if ! cups_running; then
        cupsd -f >"$scratch/cupsd.log" 2>&1 &
        cupsd_pid=$!
        at_exit 'kill "$cupsd_pid"; wait "$cupsd_pid" 2>/dev/null'
        wait_until 20 cups_running || fail "cupsd did not start: $(cat "$scratch/cupsd.log")"
    fi
    driver=lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
    grep -q "^$driver " <<<"$(lpinfo -m 2>/dev/null)" || skip "the cups-pdf driver is not installed"
    queue=orvanti-pdf
    previous_default=$(default_queue)
    at_exit '[ -n "$previous_default" ] && [ "$previous_default" != "$queue" ] && lpadmin -d "$previous_default"'
    at_exit 'lpadmin -x "$queue" 2>/dev/null'
    lpadmin -p "$queue" -E -v cups-pdf:/ -m "$driver" 2>>"$scratch/lpadmin.log" ||
        fail "lpadmin could not add the queue: $(cat "$scratch/lpadmin.log")"
    lpadmin -d "$queue" || fail "lpadmin could not make $queue the default printer"
fi

# Where cups-pdf writes the jobs of this user, and those without one.
config=/etc/cups/cups-pdf.conf
[ -r "$config" ] || skip "cups-pdf has no $config"
output=$(sed -nE 's/^Out[[:space:]]+//p' "$config" | tail -n1)
user=$(id -un)
output=${output:-/var/spool/cups-pdf/\${USER\}}
output=${output//\$\{HOME\}/$(getent passwd "$user" | cut -d: -f6)}
output=${output//\$\{USER\}/$user}
anonymous=$(sed -nE 's/^AnonDirName[[:space:]]+//p' "$config" | tail -n1)
anonymous=${anonymous:-/var/spool/cups-pdf/ANONYMOUS}

# cups-pdf makes the folder for the first job; the last one out takes it away.
[ -d "$output" ] || at_exit 'rmdir "$output" 2>/dev/null'

completed_jobs() { lpstat -W completed -o "$queue" 2>/dev/null | awk '{ print $1 }' | sort; }
jobs_before=$(completed_jobs)
job_done() {
    [ -z "$(lpstat -o "$queue" 2>/dev/null)" ] || return 1
    new_job=$(comm -13 <(echo "$jobs_before") <(completed_jobs) | head -n1)
    [ -n "$new_job" ]
}
touch "$scratch/before-printing"
new_pdf() {
    find "$output" "$anonymous" -maxdepth 1 -name '*.pdf' -newer "$scratch/before-printing" 2>/dev/null | head -n1
}
pdf_written() { [ -n "$(new_pdf)" ]; }

start_display
start_program_in "$scratch/examples"
click_control DataControl::Print
wait_window '^Drucken$'
keys Return # the default printer is chosen
wait_window_gone '^Drucken$'
wait_until 90 job_done || fail "no job of the queue $queue was completed: $(lpstat -o "$queue" 2>&1)"
wait_until 10 pdf_written || fail "cups-pdf wrote no PDF into $output or $anonymous"
pdf=$(new_pdf)
at_exit 'rm -f "$pdf"'
expect_pages "$pdf" 2

quit_with Nein
expect_program_ends_well
echo "PASS: $new_job arrived as $pdf"
