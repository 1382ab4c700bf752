/*
 * Prints the sheets that match a search text, one line each, and turns the result into an exit
 * status. Only the listing goes to the output stream; messages go to the error stream, so the
 * listing can be piped on.
 */
#include "shell/sheet_listing.h"

#include "sheets/sheet_text.h"
#include "text/codepage.h"
#include "text/terminal_text.h"
#include "text/translate.h"

namespace orv {

int listSheets(SheetCatalogue& catalogue, const std::string& terminalText, std::ostream& out, std::ostream& errors) {
    const auto text = utf8ToCp1252(terminalText);
    if (!text) {
        errors << "orvanti: "
               << forTerminal(trUtf8(u8"Der Suchtext ") + terminalText +
                              trUtf8(u8" enthält Zeichen, die das Programm nicht kennt."))
               << "\n";
        return 2;
    }
    const auto found = catalogue.matching(*text);
    // Told whether or not a sheet matches; it leaves the exit status alone.
    if (catalogue.passedOver().count > 0) {
        errors << "orvanti: " << forTerminal(cp1252ToUtf8(passedOverMessage(catalogue.passedOver()))) << "\n";
    }
    if (found.empty()) {
        errors << "orvanti: " << forTerminal(trUtf8(u8"Kein Etikettenbogen passt zu \"") + terminalText + "\".")
               << "\n";
        return 1;
    }
    for (const Sheet* sheet : found) {
        // Each column on its own, so that only the tabs between them stay tabs.
        const char* separator = "";
        for (const std::string& column : sheetColumns(*sheet)) {
            out << separator << forTerminal(cp1252ToUtf8(column));
            // Set only after the first column, so a line neither begins nor ends with a separator
            // tab.
            separator = "\t";
        }
        out << '\n';
    }
    return 0;
}

}  // namespace orv
