#include "ledger/article_dialog.h"

#include <algorithm>

#include "ledger/account_balance.h"
#include "platform/control_table.h"
#include "platform/window_numbers.h"
#include "text/numbers.h"

namespace orv {
namespace {

using K = ControlKind;

// In the order of creation. Two pairs of labels share an identifier; labels
// are never addressed.
constexpr ControlRow ArticleDialogRows[] = {
    {K::LabelCentred, 100, "Artikel", 10, 20, 600, 20},
    {K::LabelLeft, 126, "Nr. 1", 360, 20, 60, 17},
    {K::LabelCentred, 101, "Konten", 20, 210, 600, 20},
    {K::LabelLeft, 127, "Nr. 1", 360, 210, 60, 20},
    {K::LabelLeft, 102, "Nummer", 20, 40, 50, 20},
    {K::Edit, 201, "", 80, 40, 50, 17, true},
    {K::LabelLeft, 103, "Artikelname", 150, 40, 80, 20},
    {K::Edit, 202, "", 230, 40, 210, 17, true},
    {K::LabelLeft, 122, "Einzelpreis", 470, 40, 70, 20},
    {K::Edit, 203, "", 550, 40, 60, 17, true},
    {K::LabelLeft, 104, "Schwelle", 20, 70, 60, 20},
    {K::Edit, 204, "", 80, 70, 50, 17, true},
    {K::LabelLeft, 105, "Bestand", 150, 70, 70, 20},
    {K::Edit, 205, "", 230, 70, 90, 17, true},
    {K::LabelLeft, 106, "add Konto", 405, 70, 65, 20},
    {K::Edit, 206, "", 470, 70, 60, 17, true},
    {K::Edit, 207, "", 550, 70, 60, 17, true},
    {K::LabelLeft, 107, "sub Konto", 405, 100, 65, 20},
    {K::Edit, 208, "", 470, 100, 60, 17, true},
    {K::Edit, 209, "", 550, 100, 60, 17, true},
    {K::LabelLeft, 109, "add Artikel", 405, 130, 65, 20},
    {K::Edit, 210, "", 470, 130, 60, 17, true},
    {K::Edit, 211, "", 550, 130, 60, 17, true},
    {K::LabelLeft, 108, "Anzahl x", 20, 100, 60, 20},
    {K::Edit, 212, "", 80, 100, 50, 17, true},
    {K::LabelLeft, 121, "Einzel x", 150, 100, 80, 20},
    {K::Edit, 213, "", 230, 100, 50, 17, true},
    {K::LabelLeft, 124, "Nummer x", 285, 100, 60, 20},
    {K::Edit, 214, "", 350, 100, 50, 17, true},
    {K::LabelLeft, 113, "Artikel x", 20, 130, 60, 20},
    {K::Edit, 215, "", 80, 130, 50, 17, true},
    {K::LabelLeft, 114, "Gesamt x", 150, 130, 60, 20},
    {K::Edit, 216, "", 230, 130, 50, 17, true},
    {K::LabelLeft, 125, "Abstand y", 285, 130, 60, 20},
    {K::Edit, 217, "", 350, 130, 50, 17, true},
    {K::HorizontalScrollBar, 401, "Text", 20, 160, 590, 20},
    {K::Frame, 110, "", 10, 10, 610, 182},
    {K::LabelLeft, 111, "Nummer", 20, 240, 50, 20},
    {K::Edit, 221, "", 80, 240, 50, 17, true},
    {K::LabelLeft, 112, "Kontoname", 170, 240, 80, 20},
    {K::Edit, 222, "", 310, 240, 300, 17, true},
    {K::LabelLeft, 113, "Bestand", 20, 270, 50, 20},
    {K::Edit, 223, "", 80, 270, 50, 17, true},
    {K::LabelLeft, 114, "addiere vom Konto", 170, 270, 130, 20},
    {K::Edit, 224, "", 310, 270, 60, 17, true},
    {K::Edit, 225, "", 390, 270, 60, 17, true},
    {K::Edit, 226, "", 470, 270, 60, 17, true},
    {K::Edit, 227, "", 550, 270, 60, 17, true},
    {K::LabelLeft, 118, "Einheit", 20, 300, 50, 20},
    {K::Edit, 228, "", 80, 300, 50, 17, true},
    {K::LabelLeft, 115, "subtrahiere vom  Konto", 170, 300, 170, 20},
    {K::Edit, 229, "", 310, 300, 60, 17, true},
    {K::Edit, 230, "", 390, 300, 60, 17, true},
    {K::Edit, 231, "", 470, 300, 60, 17, true},
    {K::Edit, 232, "", 550, 300, 60, 17, true},
    {K::Frame, 116, "", 10, 200, 610, 190},
    {K::LabelLeft, 117, "Bestand neu", 460, 330, 120, 20},
    {K::Edit, 233, "", 550, 330, 60, 17, true},
    {K::HorizontalScrollBar, 402, "Text", 20, 360, 590, 20},
    {K::PushButton, 304, "Formular...", 550, 420, 70, 22},
    {K::PushButton, 301, "Laden", 10, 420, 70, 22},
    {K::PushButton, 302, "Speichern", 90, 420, 70, 22},
    {K::PushButton, 303, "Drucken", 170, 420, 70, 22},
    {K::CheckBox, 153, "Journal", 10, 395, 70, 20},
    {K::LabelLeft, 123, "Parameter", 90, 397, 70, 20},
    {K::Edit, 241, "", 170, 395, 250, 17, true},
};

constexpr int ArticleEditBase = 200;  // 200 + k: article field k, k = 1..11
constexpr int ArticleEditCount = 11;
constexpr int LayoutEditBase = 211;   // 211 + k: layout field k, k = 1..6
constexpr int LayoutEditCount = 6;
constexpr int AccountEditBase = 220;  // 220 + k: account field k, k = 1..13
constexpr int AccountEditCount = 13;
constexpr int JournalKeyEdit = 241;
constexpr int JournalBox = 153;
constexpr int ArticleNumberLabel = 126;
constexpr int AccountNumberLabel = 127;
constexpr int PageStep = 10;

}  // namespace

void ArticleDialog::build() {
    ui_.createDialog(ArticleDialogNumber, DialogDef{0, 0, 640, 480, "ORVANTI 1.11 Artikeldialog", "Arial", 13, true});
    addControls(ui_, ArticleDialogNumber, ArticleDialogRows);
    built_ = true;
}

void ArticleDialog::storeArticleDialog() {
    Article& article = ledger_.articles[ledger_.currentArticle];
    Account& account = ledger_.accounts[ledger_.currentAccount];
    for (int k = 1; k <= ArticleEditCount; ++k) article[k] = ui_.controlText(ArticleDialogNumber, ArticleEditBase + k);
    for (int k = 1; k <= LayoutEditCount; ++k) {
        ledger_.layout[k] = ui_.controlText(ArticleDialogNumber, LayoutEditBase + k);
    }
    for (int k = 1; k <= AccountEditCount; ++k) account[k] = ui_.controlText(ArticleDialogNumber, AccountEditBase + k);
    ledger_.journalKeyFields = ui_.controlText(ArticleDialogNumber, JournalKeyEdit);
    ledger_.journalSwitch = ui_.isChecked(ArticleDialogNumber, JournalBox) ? "an" : "aus";
}

void ArticleDialog::showArticleDialog() {
    computeNewBalance(ledger_);
    if (!built_) return;
    const Article& article = ledger_.articles[ledger_.currentArticle];
    const Account& account = ledger_.accounts[ledger_.currentAccount];
    for (int k = 1; k <= ArticleEditCount; ++k) ui_.setControlText(ArticleDialogNumber, ArticleEditBase + k, article[k]);
    for (int k = 1; k <= LayoutEditCount; ++k) {
        ui_.setControlText(ArticleDialogNumber, LayoutEditBase + k, ledger_.layout[k]);
    }
    for (int k = 1; k <= AccountEditCount; ++k) ui_.setControlText(ArticleDialogNumber, AccountEditBase + k, account[k]);
    ui_.setControlText(ArticleDialogNumber, ArticleNumberLabel, "Nr " + formatNumber(ledger_.currentArticle));
    ui_.setControlText(ArticleDialogNumber, AccountNumberLabel, "Nr " + formatNumber(ledger_.currentAccount));
    ui_.setControlText(ArticleDialogNumber, JournalKeyEdit, ledger_.journalKeyFields);
    ui_.setChecked(ArticleDialogNumber, JournalBox, ledger_.journalSwitch == "an");
}

void ArticleDialog::setArticleScrollBars() {
    if (!built_) return;
    ui_.setScrollRange(ArticleDialogNumber, ArticleScrollBarId, 1, ArticleCapacity);
    ui_.setScrollPos(ArticleDialogNumber, ArticleScrollBarId, ledger_.currentArticle);
    ui_.setScrollRange(ArticleDialogNumber, AccountScrollBarId, 1, AccountCapacity);
    ui_.setScrollPos(ArticleDialogNumber, AccountScrollBarId, ledger_.currentAccount);
}

void ArticleDialog::onArticleScroll(const Event& event) { scrollTo(ledger_.currentArticle, ArticleCapacity, event); }

void ArticleDialog::onAccountScroll(const Event& event) { scrollTo(ledger_.currentAccount, AccountCapacity, event); }

void ArticleDialog::scrollTo(int& index, int capacity, const Event& event) {
    // Both halves are stored, whichever bar moved.
    storeArticleDialog();
    int wanted = index;
    switch (event.kind) {
        case EventKind::LineLeft: wanted -= 1; break;
        case EventKind::LineRight: wanted += 1; break;
        case EventKind::PageLeft: wanted -= PageStep; break;
        case EventKind::PageRight: wanted += PageStep; break;
        case EventKind::HorizontalThumb: wanted = event.scrollPos; break;
        default: break;
    }
    index = std::clamp(wanted, 1, capacity);
    setArticleScrollBars();
    showArticleDialog();
}

}  // namespace orv
