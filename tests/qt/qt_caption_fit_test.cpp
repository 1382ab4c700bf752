/*
 * Starts the program in one language, opens its dialogs and measures the text of the visible
 * labels, edits, check boxes, radio buttons and push buttons against the room each has. What does
 * not fit is gathered as lines of text in one set, which must be empty at the end. The language
 * has to be chosen before the program starts up, since the dialogs are looked up by their
 * translated titles. The form dialog is measured once for every field slot, the other dialogs once
 * each.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <set>
#include <sstream>
#include <string>

#include "form/form_controls.h"
#include "platform/qt/qt_cp1252.h"
#include "platform/window_numbers.h"
#include "qt/qt_ui_fixture.h"
#include "records/data_controls.h"
#include "shell/program.h"
#include "temporary_folder.h"
#include "text/program_version.h"
#include "text/translate.h"

// Every control of every dialog table shows its caption whole, and every
// edit the values it is meant for: four digits in the narrowest; in German
// and in every language of the catalogue.

namespace orv::testing {
namespace {

// Pixels a push button's frame takes on either side of its caption.
constexpr int ButtonFrame = 2;
const QString FourDigits = QStringLiteral("2100");

// Measured in the widget's own font, as that is what its caption is drawn with.
int textWidth(const QWidget& widget, const QString& text) {
    return QFontMetrics(widget.font()).horizontalAdvance(text);
}

// The width inside an edit that shows text.
int editTextWidth(QLineEdit& edit) {
    // The style works out the contents from this option. The frame width is filled in by hand and
    // is 0 for an edit without a frame. Contents 40 pixels wide without text margins leave 40 - 2
    // * 2 = 36 for the text.
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    constexpr int InnerMargin = 2;  // the edit's own margin beside the text on either side
    return contents.marginsRemoved(edit.textMargins()).width() - 2 * InnerMargin;
}

// What does not fit in the dialog, one line each.
void addClipped(QWidget& dialog, std::set<std::string>& found) {
    // Text exactly as wide as its room still fits. The lines go into a set, so a caption found
    // again on a later slot, with the same numbers, is listed once.
    const auto report = [&](QWidget& control, const QString& text, int needed, int width) {
        if (needed > width) {
            std::ostringstream line;
            line << dialog.windowTitle().toStdString() << ": \"" << text.toStdString() << "\" needs " << needed
                 << " of " << width << " pixels at " << control.x() << "," << control.y();
            found.insert(line.str());
        }
    };
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        // Hidden controls are passed over, so a dialog must be on screen, and in the state to be
        // tested, when it is measured.
        if (!control->isVisible()) continue;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            report(*label, label->text(), textWidth(*label, label->text()), label->contentsRect().width());
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            // Four digits are tried in every visible edit, even one that is empty or shows
            // something shorter at the moment.
            for (const QString& value : {edit->text(), FourDigits}) {
                report(*edit, value, textWidth(*edit, value), editTextWidth(*edit));
            }
        } else if (auto* box = qobject_cast<QCheckBox*>(control); box || qobject_cast<QRadioButton*>(control)) {
            // box is null for a radio button, but both kinds are QAbstractButtons, so the cast
            // holds. The mark and the gap beside it take their share first: with 13 and 6 pixels
            // for them, a caption of 60 needs 79.
            auto* button = static_cast<QAbstractButton*>(control);
            const bool check = box != nullptr;
            const int indicator =
                button->style()->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth,
                                             nullptr, button) +
                button->style()->pixelMetric(
                    check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
            report(*button, button->text(), indicator + textWidth(*button, button->text()), button->width());
        } else if (auto* push = qobject_cast<QPushButton*>(control)) {
            report(*push, push->text(), textWidth(*push, push->text()) + 2 * ButtonFrame, push->width());
        }
    }
}

// A dialog's title as the chosen language shows it.
QString titleOf(const char8_t* german, bool afterProgramTitle = false) {
    // The translation is in Windows-1252 and is converted only after joining. Titles that follow
    // the program's own begin with a space in the table, which must be part of the text looked up.
    return fromCp1252((afterProgramTitle ? std::string(ProgramTitle) : std::string()) + tr(german));
}

class CaptionFitTest : public QtUiTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // If the language cannot be loaded, the assertion ends SetUp and the test body is not run,
        // so German captions are never measured under another language's name.
        ASSERT_TRUE(useLanguage(GetParam(), ORVANTI_LOCALE_DIR));
        QtUiTest::SetUp();
    }
    void TearDown() override {
        QtUiTest::TearDown();
        // The choice outlasts the fixture, so German is put back for the tests that follow in the
        // same process.
        static_cast<void>(useLanguage("de", ORVANTI_LOCALE_DIR));
    }

    void press(int dialog, int id) {
        // Hands the program the event of a pressed button directly, without a click on the widget.
        program.handleEvent({EventKind::Control, WindowRef::dialog(dialog), id, ControlUse::ButtonPressed, {0, 0}, 0});
    }

    TemporaryFolder folder;
    // Constructed with the fixture, before SetUp chooses the language. That is why startUp() is
    // left to the test body.
    Program program{services()};
};

TEST_P(CaptionFitTest, EveryCaptionAndEveryExpectedValueFitsItsControl) {
    program.startUp();
    press(DataDialogNumber, DataControl::FormDialog);

    // The type and parameter captions of every slot, with a long font name
    // and every style word, slot by slot through the field scroll bar.
    for (int slot = 1; slot <= FieldSlotCount; ++slot) {
        program.form.fields[slot].fieldText[FieldText::FontName] = "Liberation Serif";
        program.form.fields[slot].fieldFont[FieldFont::Italic] = 1;
        program.form.fields[slot].fieldFont[FieldFont::Weight] = 700;
        program.form.fields[slot].fieldFont[FieldFont::Underline] = 1;
    }
    QWidget& form = shownTopLevel(titleOf(u8" Formulardialog", true));
    QScrollBar* fieldBar = form.findChild<QScrollBar*>();
    ASSERT_NE(fieldBar, nullptr);
    const QPoint onBar = fieldBar->mapToGlobal(fieldBar->rect().center());
    std::set<std::string> found;
    for (int slot = 1; slot <= FieldSlotCount; ++slot) {
        program.handleEvent({EventKind::HorizontalThumb,
                             WindowRef::dialog(FormDialogNumber),
                             FormControl::FieldScrollBar,
                             ControlUse::None,
                             {onBar.x(), onBar.y()},
                             slot});
        // Asserted, because if the scroll event did not change the slot, each pass would measure
        // the same captions and the test would pass without looking at the rest.
        ASSERT_EQ(program.form.currentField, slot);
        addClipped(form, found);
    }
    // These three presses open the sheet choice, the article dialog and the import, which are
    // measured below together with the data dialog that is already open.
    press(FormDialogNumber, FormControl::SheetChoice);
    press(FormDialogNumber, FormControl::ArticleDialog);
    press(DataDialogNumber, DataControl::Import);
    // Gives the data dialog a record number of four digits to show while it is measured.
    program.records.currentRecord = 1000;
    program.dataDialog().showRecord();
    for (const QString& title : {titleOf(u8" Datendialog", true), titleOf(u8" Artikeldialog", true),
                                 titleOf(u8"Datenimport"), titleOf(u8"Etikettenvorlagen")}) {
        addClipped(shownTopLevel(title), found);
    }
    // Compared with an empty set rather than asked whether it is empty, so a failure prints every
    // caption that does not fit.
    EXPECT_EQ(found, std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionFitTest, ::testing::Values("de", "en"),
                         [](const ::testing::TestParamInfo<const char*>& language) { return language.param; });

}  // namespace
}  // namespace orv::testing
