#include "sheets/sheet_dialog.h"

#include "platform/control_table.h"
#include "platform/window_numbers.h"
#include "sheets/sheet_controls.h"
#include "sheets/sheet_text.h"
#include "text/numbers.h"
#include "text/translate.h"

namespace orv {
namespace {

namespace C = SheetControl;

// In the order of creation, which is also the tab order. Texts in Windows-1252.
constexpr ControlRow SheetDialogRows[] = {
    {ControlKind::LabelLeft, C::SearchCaption, trKey(u8"Suchen"), 10, 13, 50, 17},
    {ControlKind::Edit, C::Search, u8"", 60, 10, 480, 20, true},
    {ControlKind::ListBox, C::List, u8"", 10, 40, 530, 310, true},
    {ControlKind::LabelLeft, C::Count, u8"", 10, 362, 250, 17},
    {ControlKind::DefaultPushButton, C::Take, trKey(u8"Übernehmen"), 360, 358, 85, 22, true},
    {ControlKind::PushButton, C::Cancel, trKey(u8"Abbrechen"), 455, 358, 85, 22, true},
};

// Esc closes it as "Abbrechen" does.
// Built when shown, so that its title is in the language chosen at the start.
DialogDef sheetDialogDefinition() { return {60, 40, 560, 420, tr(u8"Etikettenvorlagen"), "Arial", 13, false, true}; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isBlank(char c) { return c == ' '; }

// A size written "85 x 54", "85x54", "85 X 54", "85*54" or "85 × 54" as
// "85×54", so that the search finds the list's sizes however the user
// types the sign (a keyboard has no "×"): it needs a digit before it, and a
// digit or the end after.
std::string withSizesClosed(const std::string& text) {
    constexpr char Times = '\xD7';  // "×" in Windows-1252
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        // For "85 x 54" the blank after "85" is reached here, the sign is found at index 3 and the
        // next digit at 5, so "×" is written and reading goes on at "54". In "Box 3" the "x"
        // follows a letter and is copied.
        if (!out.empty() && isDigit(out.back())) {
            std::size_t sign = at;
            while (sign < text.size() && isBlank(text[sign])) ++sign;
            const bool isSign = sign < text.size() &&
                                (text[sign] == 'x' || text[sign] == 'X' || text[sign] == '*' || text[sign] == Times);
            std::size_t next = sign + 1;
            while (isSign && next < text.size() && isBlank(text[next])) ++next;
            // The end counts too, so that a half-typed "85 x" already finds "85 × 54".
            if (isSign && (next == text.size() || isDigit(text[next]))) {
                out += Times;
                at = next;
                continue;
            }
        }
        out += text[at++];
    }
    return out;
}

}  // namespace

void SheetDialog::open() {
    if (ui_.dialogExists(SheetDialogNumber)) {
        ui_.raiseDialog(SheetDialogNumber);
        return;
    }
    ui_.createDialog(SheetDialogNumber, sheetDialogDefinition());
    addControls(ui_, SheetDialogNumber, SheetDialogRows);
    ui_.showDialog(SheetDialogNumber);
    ui_.setDialogBackground(SheetDialogNumber, DialogGrey);
    search();
    if (toldPassedOver_ || catalogue_.passedOver().count == 0) return;
    toldPassedOver_ = true;
    prompts_.messageBox(MessageIcon::Exclamation, passedOverMessage(catalogue_.passedOver()), 1, tr(u8" Ok "));
}

void SheetDialog::search() {
    if (!ui_.dialogExists(SheetDialogNumber)) return;
    const std::string wanted = ui_.controlText(SheetDialogNumber, C::Search);
    const std::string wantedSize = withSizesClosed(wanted);
    // The user's choice stays chosen while the search still lists it.
    const int selectedRow = ui_.selectedListRow(SheetDialogNumber, C::List);
    const Sheet* selected = selectedRow >= 1 && selectedRow <= static_cast<int>(shown_.size())
                                ? shown_[static_cast<std::size_t>(selectedRow - 1)]
                                : nullptr;
    shown_.clear();
    std::vector<std::string> lines;
    int keptRow = 1;
    for (const Sheet& sheet : catalogue_.sheets()) {
        std::string line = sheetListLine(sheet);
        if (!containsIgnoringCase(line, wanted) && !containsIgnoringCase(withSizesClosed(line), wantedSize)) continue;
        shown_.push_back(&sheet);
        lines.push_back(std::move(line));
        if (&sheet == selected) keptRow = static_cast<int>(shown_.size());
    }
    ui_.setListRows(SheetDialogNumber, C::List, lines, keptRow);
    ui_.setControlText(SheetDialogNumber, C::Count,
                       formatNumber(static_cast<double>(shown_.size())) + tr(u8" von ") +
                           formatNumber(static_cast<double>(catalogue_.sheets().size())) + tr(u8" Vorlagen"));
}

void SheetDialog::choose() {
    if (!ui_.dialogExists(SheetDialogNumber)) return;
    const int row = ui_.selectedListRow(SheetDialogNumber, C::List);
    if (row < 1 || row > static_cast<int>(shown_.size())) return;
    // Copied out first, since close() empties shown_ and the row could no longer be looked up.
    const SheetGrid grid = shown_[static_cast<std::size_t>(row - 1)]->grid;
    close();
    chosen_(grid);
}

void SheetDialog::close() {
    shown_.clear();
    if (ui_.dialogExists(SheetDialogNumber)) ui_.closeDialog(SheetDialogNumber);
}

}  // namespace orv
