#include <gtest/gtest.h>

#include <sstream>

#include "fakes/fake_ui.h"
#include "shell/unattended_ui.h"

namespace orv::testing {
namespace {

TEST(UnattendedUiTest, QuestionsAreReportedAndTakeTheirDefaultOrAQueuedAnswer) {
    FakeUi inner;
    std::ostringstream report;
    UnattendedUi ui(inner, report);
    EXPECT_EQ(ui.messageBox(MessageIcon::Question, "Soll das Formular|kunden.frm|mit geladen werden?", 1, " Ja |Nein"),
              1);
    ui.queueAnswer(2);
    EXPECT_EQ(ui.messageBox(MessageIcon::Question, "\xDC" "bersicht?", 1, "\xDC" "bersicht|Journal|Abbruch"), 2);
    EXPECT_EQ(report.str(),
              "orvanti: Soll das Formular\nkunden.frm\nmit geladen werden?\n  [ Ja ]\n"
              "orvanti: \xC3\x9C" "bersicht?\n  [Journal]\n");
    EXPECT_TRUE(inner.messageBoxes.empty());  // nothing reaches the real services
}

// A path read from a form cannot retitle or clear the terminal.
TEST(UnattendedUiTest, ControlCharactersOfFilesAreEscaped) {
    FakeUi inner;
    std::ostringstream report;
    UnattendedUi ui(inner, report);
    ui.messageBox(MessageIcon::Exclamation, "Datei \x1b]0;owned\x07\x1b[2J.bmp|nicht gefunden", 1, " Ok ");
    EXPECT_EQ(report.str(), "orvanti: Datei \\x1b]0;owned\\x07\\x1b[2J.bmp\nnicht gefunden\n  [ Ok ]\n");
}

TEST(UnattendedUiTest, FileDialogsTakeTheQueuedNamesThenCancel) {
    FakeUi inner;
    std::ostringstream report;
    UnattendedUi ui(inner, report);
    ui.queueFileChoice("kunden.dat");
    EXPECT_EQ(ui.chooseFile("*.*", "*.dat"), "kunden.dat");
    EXPECT_EQ(ui.chooseFile("*.*", "*.frm"), "");
    EXPECT_NE(report.str().find("abgebrochen"), std::string::npos);
    EXPECT_TRUE(inner.fileDialogs.empty());
}

}  // namespace
}  // namespace orv::testing
