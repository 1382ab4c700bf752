#include <gtest/gtest.h>

#include <functional>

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
    const std::string notStarted = cp1252(u8"Das Dokument kann auf diesem Drucker oder in dieser Datei nicht begonnen "
                                          u8"werden.|Es wird nichts gedruckt.");
    const std::string notWritten = cp1252(u8"Das Dokument konnte nicht vollständig ausgegeben werden:|Auf dem "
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

TEST_F(DeviceFailureTest, ADeviceThatWorksPrints) {
    EXPECT_EQ(engine.printForm(), PrintOutcome::Printed);
    EXPECT_EQ(printFormInfo(engine, form), PrintOutcome::Printed);
    EXPECT_TRUE(ui.messageBoxes.empty());
}

}  // namespace
}  // namespace orv::testing
