/*
 * Builds the article dialog from a table of controls and carries texts between its edits and the
 * ledger. The ledger's currentArticle and currentAccount choose the entries the two halves show.
 * Storing writes the edits into those entries and showing fills the edits from them, so a scroll
 * must store first, then move the index, then set the bars and show. The identifiers of the edits
 * run on from a base in the order of the ledger's field numbers, which lets plain loops do both
 * copies. Building neither fills the edits nor sets the bars; that takes the separate calls.
 */
#include "ledger/article_dialog.h"

#include <algorithm>

#include "ledger/account_balance.h"
#include "ledger/article_controls.h"
#include "platform/control_table.h"
#include "platform/window_numbers.h"
#include "text/file_words.h"
#include "text/numbers.h"
#include "text/program_version.h"
#include "text/translate.h"

namespace orv {
namespace {

using K = ControlKind;
namespace C = ArticleControl;

// In the order of creation. Two pairs of labels share an identifier; labels
// are never addressed.
constexpr ControlRow ArticleDialogRows[] = {
    {K::LabelCentred, C::ArticleHeading, trKey(u8"Artikel"), 10, 20, 600, 20},
    {K::LabelLeft, C::ArticleNumber, trKey(u8"Nr. 1"), 360, 20, 60, 17},
    {K::LabelCentred, C::AccountHeading, trKey(u8"Konten"), 20, 210, 600, 20},
    {K::LabelLeft, C::AccountNumber, trKey(u8"Nr. 1"), 360, 210, 60, 20},
    {K::LabelLeft, C::ArticleNumberCaption, trKey(u8"Nummer"), 20, 40, 50, 20},
    {K::Edit, C::articleEdit(ArticleField::ArticleNumber), u8"", 80, 40, 50, 17, true},
    {K::LabelLeft, C::ArticleNameCaption, trKey(u8"Artikelname"), 150, 40, 80, 20},
    {K::Edit, C::articleEdit(ArticleField::ArticleName), u8"", 230, 40, 210, 17, true},
    {K::LabelLeft, C::UnitPriceCaption, trKey(u8"Einzelpreis"), 470, 40, 70, 20},
    {K::Edit, C::articleEdit(ArticleField::UnitPrice), u8"", 550, 40, 60, 17, true},
    {K::LabelLeft, C::ThresholdCaption, trKey(u8"Schwelle"), 20, 70, 60, 20},
    {K::Edit, C::articleEdit(ArticleField::Threshold), u8"", 80, 70, 50, 17, true},
    {K::LabelLeft, C::StockCaption, trKey(u8"Bestand"), 150, 70, 70, 20},
    {K::Edit, C::articleEdit(ArticleField::Stock), u8"", 230, 70, 90, 17, true},
    {K::LabelLeft, C::AddAccountCaption, trKey(u8"add Konto"), 405, 70, 65, 20},
    {K::Edit, C::articleEdit(ArticleField::AddAccount1), u8"", 470, 70, 60, 17, true},
    {K::Edit, C::articleEdit(ArticleField::AddAccount2), u8"", 550, 70, 60, 17, true},
    {K::LabelLeft, C::SubAccountCaption, trKey(u8"sub Konto"), 405, 100, 65, 20},
    {K::Edit, C::articleEdit(ArticleField::SubAccount1), u8"", 470, 100, 60, 17, true},
    {K::Edit, C::articleEdit(ArticleField::SubAccount2), u8"", 550, 100, 60, 17, true},
    {K::LabelLeft, C::AddArticleCaption, trKey(u8"add Artikel"), 405, 130, 65, 20},
    {K::Edit, C::articleEdit(ArticleField::AddArticle1), u8"", 470, 130, 60, 17, true},
    {K::Edit, C::articleEdit(ArticleField::AddArticle2), u8"", 550, 130, 60, 17, true},
    {K::LabelLeft, C::QuantityXCaption, trKey(u8"Anzahl x"), 20, 100, 60, 20},
    {K::Edit, C::layoutEdit(ArticleLayoutField::QuantityX), u8"", 80, 100, 50, 17, true},
    {K::LabelLeft, C::UnitPriceXCaption, trKey(u8"Einzel x"), 150, 100, 80, 20},
    {K::Edit, C::layoutEdit(ArticleLayoutField::UnitPriceX), u8"", 230, 100, 50, 17, true},
    {K::LabelLeft, C::NumberXCaption, trKey(u8"Nummer x"), 285, 100, 60, 20},
    {K::Edit, C::layoutEdit(ArticleLayoutField::NumberX), u8"", 350, 100, 50, 17, true},
    {K::LabelLeft, C::NameXCaption, trKey(u8"Artikel x"), 20, 130, 60, 20},
    {K::Edit, C::layoutEdit(ArticleLayoutField::NameX), u8"", 80, 130, 50, 17, true},
    {K::LabelLeft, C::TotalXCaption, trKey(u8"Gesamt x"), 150, 130, 60, 20},
    {K::Edit, C::layoutEdit(ArticleLayoutField::TotalX), u8"", 230, 130, 50, 17, true},
    {K::LabelLeft, C::LineSpacingYCaption, trKey(u8"Abstand y"), 285, 130, 60, 20},
    {K::Edit, C::layoutEdit(ArticleLayoutField::LineSpacingY), u8"", 350, 130, 50, 17, true},
    {K::HorizontalScrollBar, C::ArticleScrollBar, trKey(u8"Text"), 20, 160, 590, 20},
    {K::Frame, C::ArticleFrame, u8"", 10, 10, 610, 182},
    {K::LabelLeft, C::AccountNumberCaption, trKey(u8"Nummer"), 20, 240, 50, 20},
    {K::Edit, C::accountEdit(AccountField::AccountNumber), u8"", 80, 240, 50, 17, true},
    {K::LabelLeft, C::AccountNameCaption, trKey(u8"Kontoname"), 170, 240, 80, 20},
    {K::Edit, C::accountEdit(AccountField::AccountName), u8"", 310, 240, 300, 17, true},
    // An account's "Bestand" is its balance, an article's its stock.
    {K::LabelLeft, C::BalanceCaption, trKey(u8"Bestand"), 20, 270, 50, 20, false, "Konto"},
    {K::Edit, C::accountEdit(AccountField::Balance), u8"", 80, 270, 50, 17, true},
    {K::LabelLeft, C::AddFromCaption, trKey(u8"addiere vom Konto"), 170, 270, 130, 20},
    {K::Edit, C::accountEdit(AccountField::AddFrom1), u8"", 310, 270, 60, 17, true},
    {K::Edit, C::accountEdit(AccountField::AddFrom1 + 1), u8"", 390, 270, 60, 17, true},
    {K::Edit, C::accountEdit(AccountField::AddFrom1 + 2), u8"", 470, 270, 60, 17, true},
    {K::Edit, C::accountEdit(AccountField::AddFrom1 + 3), u8"", 550, 270, 60, 17, true},
    {K::LabelLeft, C::UnitCaption, trKey(u8"Einheit"), 20, 300, 50, 20},
    {K::Edit, C::accountEdit(AccountField::Unit), u8"", 80, 300, 50, 17, true},
    {K::LabelLeft, C::SubtractFromCaption, trKey(u8"subtrahiere vom  Konto"), 170, 300, 170, 20},
    {K::Edit, C::accountEdit(AccountField::SubtractFrom1), u8"", 310, 300, 60, 17, true},
    {K::Edit, C::accountEdit(AccountField::SubtractFrom1 + 1), u8"", 390, 300, 60, 17, true},
    {K::Edit, C::accountEdit(AccountField::SubtractFrom1 + 2), u8"", 470, 300, 60, 17, true},
    {K::Edit, C::accountEdit(AccountField::SubtractFrom1 + 3), u8"", 550, 300, 60, 17, true},
    {K::Frame, C::AccountFrame, u8"", 10, 200, 610, 190},
    {K::LabelLeft, C::NewBalanceCaption, trKey(u8"Bestand neu"), 460, 330, 120, 20},
    {K::Edit, C::accountEdit(AccountField::NewBalance), u8"", 550, 330, 60, 17, true},
    {K::HorizontalScrollBar, C::AccountScrollBar, trKey(u8"Text"), 20, 360, 590, 20},
    {K::PushButton, C::FormDialog, trKey(u8"Formular..."), 550, 420, 70, 22},
    {K::PushButton, C::Load, trKey(u8"Laden"), 10, 420, 70, 22},
    {K::PushButton, C::Save, trKey(u8"Speichern"), 90, 420, 70, 22},
    {K::PushButton, C::Print, trKey(u8"Drucken"), 170, 420, 70, 22},
    {K::CheckBox, C::Journal, trKey(u8"Journal"), 10, 395, 70, 20},
    {K::LabelLeft, C::JournalKeyCaption, trKey(u8"Parameter"), 90, 397, 70, 20},
    {K::Edit, C::JournalKey, u8"", 170, 395, 250, 17, true},
};

// How many entries a page press moves: from article 5 to article 15.
constexpr int PageStep = 10;

}  // namespace

void ArticleDialog::build() {
    ui_.createDialog(ArticleDialogNumber,
                     DialogDef{0, 0, 640, 480, std::string(ProgramTitle) + tr(u8" Artikeldialog"), "Arial", 13, true});
    addControls(ui_, ArticleDialogNumber, ArticleDialogRows);
    // From here on showArticleDialog fills the controls and setArticleScrollBars sets the bars;
    // before it both leave the window alone.
    built_ = true;
}

// Must run while the current indices still name the entries on show, otherwise the edits of one
// article would overwrite another.
void ArticleDialog::storeArticleDialog() {
    Article& article = ledger_.articles[ledger_.currentArticle];
    Account& account = ledger_.accounts[ledger_.currentAccount];
    // Identifiers 201 to 211 hold the article fields 1 to 11.
    for (int k = 1; k <= C::ArticleEditCount; ++k)
        ui_.storeControlText(ArticleDialogNumber, C::articleEdit(k), article[k]);
    // The layout belongs to the ledger as a whole, not to one article; its edits follow on at 212
    // to 217.
    for (int k = 1; k <= C::LayoutEditCount; ++k) {
        ui_.storeControlText(ArticleDialogNumber, C::layoutEdit(k), ledger_.layout[k]);
    }
    // Identifiers 221 to 233. The last is the new balance, so the text its edit shows is stored
    // too, until computeNewBalance replaces it for the account then current.
    for (int k = 1; k <= C::AccountEditCount; ++k)
        ui_.storeControlText(ArticleDialogNumber, C::accountEdit(k), account[k]);
    ui_.storeControlText(ArticleDialogNumber, C::JournalKey, ledger_.journalKeyFields);
    // The switch is kept as a word, the form in which the article file holds it. A text other than
    // the "an" word shows as unchecked and is stored as "aus" from then on.
    ledger_.journalSwitch = ui_.isChecked(ArticleDialogNumber, C::Journal) ? FileWord::On : FileWord::Off;
}

void ArticleDialog::showArticleDialog() {
    // Done before the test of built_, so the ledger's balance is renewed even with no window, and
    // before the account edits are filled, since the result is one of the fields they show.
    computeNewBalance(ledger_);
    if (!built_) return;
    const Article& article = ledger_.articles[ledger_.currentArticle];
    const Account& account = ledger_.accounts[ledger_.currentAccount];
    // The loops use the same identifiers and limits as in storeArticleDialog; a field stored but
    // not shown here would put the old entry's text into the new one after a scroll.
    for (int k = 1; k <= C::ArticleEditCount; ++k)
        ui_.setControlText(ArticleDialogNumber, C::articleEdit(k), article[k]);
    for (int k = 1; k <= C::LayoutEditCount; ++k) {
        ui_.setControlText(ArticleDialogNumber, C::layoutEdit(k), ledger_.layout[k]);
    }
    for (int k = 1; k <= C::AccountEditCount; ++k)
        ui_.setControlText(ArticleDialogNumber, C::accountEdit(k), account[k]);
    // Replaces the caption "Nr. 1" given at creation. These two labels are reached by identifier,
    // so 126 and 127 must stay unlike those of the other controls.
    ui_.setControlText(ArticleDialogNumber, C::ArticleNumber, tr(u8"Nr ") + formatNumber(ledger_.currentArticle));
    ui_.setControlText(ArticleDialogNumber, C::AccountNumber, tr(u8"Nr ") + formatNumber(ledger_.currentAccount));
    ui_.setControlText(ArticleDialogNumber, C::JournalKey, ledger_.journalKeyFields);
    ui_.setChecked(ArticleDialogNumber, C::Journal, ledger_.journalSwitch == FileWord::On);
}

void ArticleDialog::setArticleScrollBars() {
    if (!built_) return;
    // The range starts at 1 like the tables, so the position of a bar is the index itself and
    // needs no conversion either way.
    ui_.setScrollRange(ArticleDialogNumber, C::ArticleScrollBar, 1, ArticleCapacity);
    ui_.setScrollPos(ArticleDialogNumber, C::ArticleScrollBar, ledger_.currentArticle);
    ui_.setScrollRange(ArticleDialogNumber, C::AccountScrollBar, 1, AccountCapacity);
    ui_.setScrollPos(ArticleDialogNumber, C::AccountScrollBar, ledger_.currentAccount);
}

// Passes the ledger's own index by reference, so scrollTo moves currentArticle itself.
void ArticleDialog::onArticleScroll(const Event& event) { scrollTo(ledger_.currentArticle, ArticleCapacity, event); }

void ArticleDialog::onAccountScroll(const Event& event) { scrollTo(ledger_.currentAccount, AccountCapacity, event); }

void ArticleDialog::scrollTo(int& index, int capacity, const Event& event) {
    // Both halves are stored, whichever bar moved.
    storeArticleDialog();
    // Storing came first because showArticleDialog refills both halves: an account name just typed
    // would be lost if a move of the article bar stored the article half alone.
    int wanted = index;
    switch (event.kind) {
        case EventKind::LineLeft: wanted -= 1; break;
        case EventKind::LineRight: wanted += 1; break;
        case EventKind::PageLeft: wanted -= PageStep; break;
        case EventKind::PageRight: wanted += PageStep; break;
        // Dragging gives a position rather than a step, taken as the index.
        case EventKind::HorizontalThumb: wanted = event.scrollPos; break;
        // Other kinds leave the index as it is, but the store and the refill still happen.
        default: break;
    }
    // The wanted index may lie outside the table: a page left from article 5 gives -5 and lands on
    // 1, and a step past the last entry stays on it.
    index = std::clamp(wanted, 1, capacity);
    // Both calls read the index through the ledger, so they come after it is set.
    setArticleScrollBars();
    showArticleDialog();
}

}  // namespace orv
