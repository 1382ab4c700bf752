#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "platform/window_numbers.h"
#include "print_fixture.h"
#include "printouts/form_info.h"
#include "printouts/ledger_printout.h"
#include "text/cp1252_literal.h"

// A printer or PDF file that cannot start the document, or loses it at the
// end (a full disk): every job says so and answers DeviceFailed, never
// Printed.

namespace orv::testing {
namespace {

class DeviceFailureTest : public PrintJobTest {
protected:
    DeviceFailureTest() {
        fillRecords(2);
        place(1, "100", "100");
        writeFile("jou", " A1\r\n21.12.26 1 Schrauben je 0.25 auf Konto Kasse\r\n");
    }
};

TEST_F(DeviceFailureTest, EveryJobReportsADeviceThatFailed) {
    const std::string notStarted = cp1252(
        u8"Das Dokument kann auf diesem Drucker oder in dieser Datei nicht begonnen "
        u8"werden.|Es wird nichts gedruckt.");
    const std::string notWritten = cp1252(
        u8"Das Dokument konnte nicht vollständig ausgegeben werden:|Auf dem "
        u8"Datenträger ist kein Platz mehr.");
    const std::pair<const char*, std::function<PrintOutcome()>> jobs[] = {
        {"printForm", [this] { return engine.printForm(); }},
        {"printFormInfo", [this] { return printFormInfo(engine, form); }},
        {"printArticleOverview", [this] { return printArticleOverview(engine, ledger); }},
        {"printJournalFile", [this] { return printJournalFile(ui, files, engine, ledger); }},
    };
    for (const auto& [name, job] : jobs) {
        for (const bool failStart : {true, false}) {
            printing.failDocumentStart = failStart;
            printing.failWrite = !failStart;
            calls.clear();
            ui.messageBoxes.clear();
            ui.answerMessageBox(1);
            EXPECT_EQ(job(), PrintOutcome::DeviceFailed) << name << " " << failStart;
            ASSERT_FALSE(ui.messageBoxes.empty()) << name;
            EXPECT_EQ(ui.messageBoxes.back().text, failStart ? notStarted : notWritten) << name;
            // Nothing is drawn on a device that did not start.
            if (failStart) {
                EXPECT_TRUE(drawnTexts().empty()) << name;
            }
            EXPECT_FALSE(ui.windowOpen(JournalWindowNumber)) << name;  // the status window is closed
        }
    }
}

// A device that loses output on the way (a disk full after the first
// sheet) ends each job at the next sheet: nothing more is drawn, and the
// job says why the document is not whole.
TEST_F(DeviceFailureTest, OutputLostOnTheWayEndsEveryJobAtThatSheet) {
    const std::string notWritten = cp1252(
        u8"Das Dokument konnte nicht vollständig ausgegeben werden:|Auf dem "
        u8"Datenträger ist kein Platz mehr.");
    labelSheet("700", "370", "3", "8");
    fillRecords(500);
    for (int slot = 20; slot <= 39; ++slot) text(slot, FieldText::Param1) = "fest";
    std::string journal;
    for (int k = 1; k <= 300; ++k) journal += " A" + std::to_string(k) + "\r\n21.12.26 1 Schrauben je 0.25\r\n";
    writeFile("jou", journal);
    const std::pair<const char*, std::function<PrintOutcome()>> jobs[] = {
        {"printForm", [this] { return engine.printForm(); }},
        {"printFormInfo", [this] { return printFormInfo(engine, form); }},
        {"printJournalFile", [this] { return printJournalFile(ui, files, engine, ledger); }},
    };
    for (const auto& [name, job] : jobs) {
        for (const std::optional<int> lostAfter : {std::optional<int>{}, std::optional<int>{1}}) {
            printing.loseOutputAfterSheets = lostAfter;
            calls.clear();
            ui.messageBoxes.clear();
            ui.answerMessageBox(1);
            const PrintOutcome outcome = job();
            const auto firstSheetEnd = std::find(calls.begin(), calls.end(), "endPage");
            ASSERT_NE(firstSheetEnd, calls.end()) << name << ": a job of one sheet shows nothing";
            const std::vector<std::string> later = callsOf({firstSheetEnd, calls.end()}, "text");
            if (!lostAfter) {
                EXPECT_EQ(outcome, PrintOutcome::Printed) << name;
                EXPECT_FALSE(later.empty()) << name << ": a job of one sheet shows nothing";
                continue;
            }
            EXPECT_EQ(outcome, PrintOutcome::DeviceFailed) << name;
            EXPECT_TRUE(later.empty()) << name << " drew on after the lost sheet: " << later.front();
            ASSERT_FALSE(ui.messageBoxes.empty()) << name;
            EXPECT_EQ(ui.messageBoxes.back().text, notWritten) << name;
        }
    }
}

TEST_F(DeviceFailureTest, ADeviceThatWorksPrints) {
    EXPECT_EQ(engine.printForm(), PrintOutcome::Printed);
    EXPECT_EQ(printFormInfo(engine, form), PrintOutcome::Printed);
    EXPECT_TRUE(ui.messageBoxes.empty());
}

}  // namespace
}  // namespace orv::testing
