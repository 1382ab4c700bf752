#!/usr/bin/env bash
# Makes the screenshots of the README's walk-through from the real program,
# in an X server of its own under a window manager, so that they can be made
# again whenever the dialogs change. The program is driven by real clicks and
# keys, where the build's control_places.sh says the controls stand.
# Usage: docs/make_screenshots.sh ORVANTI [CONTROL_PLACES [OUTPUT_FOLDER]]
#   e.g. docs/make_screenshots.sh build/src/orvanti
# The PNGs are written into docs/ beside this script, or OUTPUT_FOLDER.
program=$(realpath "${1:?usage: $0 ORVANTI [CONTROL_PLACES [OUTPUT_FOLDER]]}")
sources=$(cd "$(dirname "$0")/.." && pwd)
examples=$sources/examples
control_places=$(realpath "${2:-$(dirname "$program")/../tests/control_places.sh}")
docs=$(realpath "${3:-$sources/docs}")
e2e=$sources/tests/e2e
source "$e2e/checks.sh"
source "$e2e/x_session.sh"
need xwininfo xprop convert pdftoppm
mkdir -p "$docs"
make_scratch
start_display
start_window_manager
export CUPS_SERVER=$scratch/no-print-server # the print dialog writes a PDF file
# The built-in sheets, whether the catalogue is installed or not.
mkdir "$scratch/no-catalogue"
export ORVANTI_SHEETS=$scratch/no-catalogue

# shot NAME [HEIGHT]: the window $window with its frame, in few colours;
# only its top HEIGHT pixels when given.
shot() {
    sleep 0.7 # let it paint
    import -frame -window "$window" "$scratch/shot.png"
    convert "$scratch/shot.png" ${2:+-crop x$2+0+0 +repage} -colors 64 -define png:compression-level=9 "$docs/$1.png"
    echo "$docs/$1.png"
}
# The main dialogs' client area, under their title bar.
find_client_area() {
    read -r client_x client_y < <(xwininfo -id "$window" | awk '
        /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')
}
# next_slot: the right arrow of the form dialog's slot scroll bar.
next_slot() {
    local x y width height
    read -r x y width height <<<"${control_rect[FormControl::FieldScrollBar]}"
    click_control FormControl::FieldScrollBar $((width - height / 2)) $((height / 2))
}
# design_slot DESIGNATION X Y: the current slot's designation and position.
design_slot() {
    replace_text FormControl::Designation "$1"
    replace_text FormControl::PosX "$2"
    replace_text FormControl::PosY "$3"
}

# 1. The first address labels, in a folder of its own.
mkdir "$scratch/adressen"
(cd "$scratch/adressen" && exec "$program") >>"$scratch/orvanti.log" 2>&1 &
program_pid=$!
at_exit 'program_running && kill "$program_pid"; wait "$program_pid" 2>/dev/null'
wait_window 'Datendialog$'
data_dialog=$window
find_client_area
shot 01-datendialog

click_control DataControl::FormDialog
wait_window 'Formulardialog$'
form_dialog=$window
click_control FormControl::SheetChoice
wait_window '^Etikettenvorlagen$'
type_text 3474
shot 02-vorlage
keys Return
wait_window_gone '^Etikettenvorlagen$'

window=$form_dialog
design_slot Name 50 60
next_slot
design_slot 'Straße' 50 110
next_slot
design_slot Ort 50 160
shot 03-formular
click_control FormControl::Save
choose_file etiketten # saved as etiketten.frm
window=$form_dialog

click_control FormControl::DataDialog
wait_window 'Datendialog$'
type_text 'Anna Beispiel'
keys Return
type_text 'Lindenweg 3'
keys Return
type_text '12345 Musterstadt'
click_control DataControl::NewRecord
type_text 'Bernd Muster'
keys Return
type_text 'Hauptstraße 1'
keys Return
type_text '54321 Beispielheim'
shot 04-datensatz

click_control DataControl::Preview
wait_window '^Formular:'
shot 05-vorschau

window=$data_dialog
click_control DataControl::Print
wait_window '^Drucken$'
shot 06-drucken
keys Return
wait_window_gone '^Drucken$'
written() { [ -s "$1" ] && pdftoppm -v >/dev/null 2>&1 && pdfinfo "$1" >/dev/null 2>&1; }
wait_until 30 written "$HOME/print.pdf" || fail "the print dialog wrote no PDF"
# The top of the printed page, as the PDF viewer shows it.
pdftoppm -png -r 72 -f 1 -l 1 -singlefile "$HOME/print.pdf" "$scratch/page"
convert "$scratch/page.png" -crop 100%x15%+0+0 +repage -bordercolor grey -border 1 -colors 64 "$docs/07-pdf.png"
echo "$docs/07-pdf.png"
# "Ende", "Alle": the records get a name, the form is saved as it is named.
window=$data_dialog
click_control DataControl::End
wait_window '^ORVANTI$'
shot 13-ende
keys Tab space
choose_file adressen
expect_program_ends_well
[ -s "$scratch/adressen/adressen.dat" ] || fail "the records were not saved as adressen.dat"

# 2. The first invoice with an article line and a booking, on the examples.
folder=$scratch/examples
sed -i '2s/^aus\r$/an\r/' "$folder/default.art" # "Journal" ticked: bookings are kept
start_program_in "$folder"
data_dialog=$window
click_control DataControl::FormDialog
wait_window 'Formulardialog$'
click_control FormControl::Load
choose_file "$folder/rechnung.frm"
wait_window 'Formulardialog$'
click_control FormControl::ArticleDialog
wait_window 'Artikeldialog$'
shot 08-artikel
click_control ArticleControl::FormDialog
wait_window 'Formulardialog$'
click_control FormControl::DataDialog
wait_window 'Datendialog$'
shot 09-bestellung

click_control DataControl::Preview
wait_window '^Formular:'
# Made taller, as a user does to see the article lines.
xdotool windowsize "$window" 830 740
shot 10-rechnung
xdotool windowsize "$window" 400 300

window=$data_dialog
click_control DataControl::Book
wait_window '^Buchungsaktionen$'
shot 11-buchung 110
keys Escape
wait_window_gone '^Buchungsaktionen$'

window=$data_dialog
click_control DataControl::Journal
wait_window '^Kundenjournal'
shot 12-journal

window=$data_dialog
# The booking is kept: "Artikel" saves the stock and the accounts with it.
quit_with Artikel
expect_program_ends_well

# 3. The preview's whole sheet of the address labels from position 20 on,
# written by the program itself.
mkdir "$scratch/whole-sheet"
cp "$examples/default.frm" "$examples/default.dat" "$scratch/whole-sheet"
(cd "$scratch/whole-sheet" && "$program" --preview sheet.png --whole-sheet --record 20 2>/dev/null) ||
    fail "--preview --whole-sheet ended with status $?"
convert "$scratch/whole-sheet/sheet.png" -colors 64 -define png:compression-level=9 "$docs/whole-sheet.png"
echo "$docs/whole-sheet.png"
