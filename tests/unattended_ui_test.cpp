/*
 * Checks a UI that runs without a user: questions and file dialogs go to a report stream and are
 * answered at once, while dialogs and windows are held as data. A FakeUi stands behind it and
 * records what is passed on, so its empty lists show that nothing got through. Windows whose
 * numbers are given to the constructor are the exception and open in the inner UI.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "fakes/fake_ui.h"
#include "platform/window_numbers.h"
#include "records/data_controls.h"
#include "records/import_controls.h"
#include "shell/unattended_ui.h"
#include "text/cp1252_literal.h"

namespace orv::testing {
namespace {

TEST(UnattendedUiTest, QuestionsAreReportedAndTakeTheirDefaultOrAQueuedAnswer) {
    FakeUi inner;
    std::ostringstream report;
    UnattendedUi ui(inner, report);
    // With no answer queued the default button is the answer. The bars in the text become line
    // breaks in the report, and blanks around a caption stay: " Ja " is shown as [ Ja ].
    EXPECT_EQ(ui.messageBox(MessageIcon::Question, "Soll das Formular|kunden.frm|mit geladen werden?", 1, " Ja |Nein"),
              1);
    // A queued answer goes before the default: 2 picks "Journal" although button 1 is the default.
    ui.queueAnswer(2);
    EXPECT_EQ(ui.messageBox(MessageIcon::Question, u8"Übersicht?"_cp1252, 1, u8"Übersicht|Journal|Abbruch"_cp1252), 2);
    // The report collects both questions. The literal is split after \x9C because the "b" that
    // follows would otherwise be read as another hex digit.
    EXPECT_EQ(report.str(),
              "orvanti: Soll das Formular\nkunden.frm\nmit geladen werden?\n  [ Ja ]\n"
              "orvanti: \xC3\x9C"
              "bersicht?\n  [Journal]\n");    // Ü in UTF-8
    EXPECT_TRUE(inner.messageBoxes.empty());  // nothing reaches the real services
}

// A path read from a form cannot retitle or clear the terminal.
TEST(UnattendedUiTest, ControlCharactersOfFilesAreEscaped) {
    FakeUi inner;
    std::ostringstream report;
    UnattendedUi ui(inner, report);
    // ESC and BEL come out as the visible texts \x1b and \x07, while the line break made from the
    // bar stays a real one.
    ui.messageBox(MessageIcon::Exclamation, "Datei \x1b]0;owned\x07\x1b[2J.bmp|nicht gefunden", 1, " Ok ");
    EXPECT_EQ(report.str(), "orvanti: Datei \\x1b]0;owned\\x07\\x1b[2J.bmp\nnicht gefunden\n  [ Ok ]\n");
}

TEST(UnattendedUiTest, AFileDialogIsReportedAndCancelled) {
    FakeUi inner;
    std::ostringstream report;
    UnattendedUi ui(inner, report);
    // The suggested name default.dat is not returned as though it had been chosen.
    EXPECT_EQ(ui.chooseFile(FileDialogMode::Save, "/daten/*.dat", "default.dat"), "");
    EXPECT_EQ(report.str(), "orvanti: Dateiauswahl /daten/*.dat abgebrochen\n");
    EXPECT_TRUE(inner.fileDialogs.empty());
}

// Dialogs and windows are plain data: no widget, no window of the real
// services, but for the windows passed on.
TEST(UnattendedUiTest, HoldsDialogsAndWindowsWithoutTheRealServices) {
    FakeUi inner;
    std::ostringstream report;
    UnattendedUi ui(inner, report, {PreviewWindowNumber});
    ui.createDialog(DataDialogNumber, DialogDef{});
    ui.createDialog(ImportDialogNumber, DialogDef{});
    // A row edit, the import dialog's two radio buttons, and an identifier
    // no control has.
    constexpr int NoControl = 999;
    const int edit = DataControl::rowEdit(1);
    ui.addControl(DataDialogNumber, ControlDef{ControlKind::Edit, edit, "alt"});
    // Two controls now share one identifier; setting and reading the text below must agree on the
    // same one.
    ui.addControl(DataDialogNumber, ControlDef{ControlKind::Edit, edit, "zweite"});
    ui.addControl(ImportDialogNumber, ControlDef{ControlKind::RadioButton, ImportControl::Pictures, ""});
    ui.addControl(ImportDialogNumber, ControlDef{ControlKind::RadioButton, ImportControl::Sounds, ""});
    ui.showDialog(DataDialogNumber);
    EXPECT_TRUE(ui.dialogExists(DataDialogNumber));
    EXPECT_FALSE(ui.dialogExists(FormDialogNumber));
    ui.setControlText(DataDialogNumber, edit, std::string(300, 'x'));
    EXPECT_EQ(ui.controlText(DataDialogNumber, edit), std::string(ControlTextLimit, 'x'));
    EXPECT_EQ(ui.controlText(DataDialogNumber, NoControl), "");
    // Checking Sounds must clear Pictures, so the group of radio buttons is kept exclusive without
    // a real widget.
    ui.setChecked(ImportDialogNumber, ImportControl::Pictures, true);
    ui.setChecked(ImportDialogNumber, ImportControl::Sounds, true);
    EXPECT_FALSE(ui.isChecked(ImportDialogNumber, ImportControl::Pictures));
    EXPECT_TRUE(ui.isChecked(ImportDialogNumber, ImportControl::Sounds));

    ui.openWindow(JournalWindowNumber, WindowDef{0, 0, 640, 100, ""});
    ui.writeText(JournalWindowNumber, 100, 50, "bitte warten");
    EXPECT_TRUE(ui.windowOpen(JournalWindowNumber));
    EXPECT_EQ(ui.clientSize(JournalWindowNumber), (Size{640, 100}));
    // A window held as data has no canvas, so code that draws must expect null here.
    EXPECT_EQ(ui.windowCanvas(JournalWindowNumber), nullptr);
    ui.closeWindow(JournalWindowNumber);
    EXPECT_FALSE(ui.windowOpen(JournalWindowNumber));
    // Checked before the preview window opens, since that one does reach the inner UI.
    EXPECT_TRUE(inner.dialogs.empty());
    EXPECT_TRUE(inner.windows.empty());

    ui.openWindow(PreviewWindowNumber, WindowDef{0, 0, 300, 200, ""});
    EXPECT_TRUE(inner.windowOpen(PreviewWindowNumber));
    EXPECT_NE(ui.windowCanvas(PreviewWindowNumber), nullptr);
}

}  // namespace
}  // namespace orv::testing
