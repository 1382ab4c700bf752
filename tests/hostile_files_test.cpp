#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "form/form_controls.h"
#include "ledger/article_controls.h"
#include "ledger/journal.h"
#include "program_fixture.h"
#include "records/data_controls.h"
#include "text/cp1252_literal.h"
#include "text/shown_text.h"

// Files that come from other people and old disks: devices, pipes, folders
// and files far larger than any the program writes. Each loader refuses
// them at once, says why, and keeps what it held.

namespace orv::testing {
namespace {

class HostileFilesTest : public ProgramTest {
protected:
    HostileFilesTest() {
        // Opening a pipe that has no writer blocks a plain reader, so a loader that opened it
        // before checking its kind would hang here, not fail.
        EXPECT_EQ(::mkfifo("pipe", 0600), 0);
        std::filesystem::create_directory("ordner");
        // One byte over the limit, the smallest size that must be refused.
        writeFile("riesig", std::string(LoadedFileSizeLimit + 1, '\n'));
        program.records.setField(1, 1, "Meier");
        program.dataDialog().showRecord();
    }

    // The message the loader behind a dialog's "Laden" gave for the file.
    std::string loadThrough(int dialog, int button, const std::string& path) {
        // Earlier messages go first, so that the last one left belongs to this load. A load that
        // says nothing returns an empty text, which matches none of the expected messages.
        ui.messageBoxes.clear();
        ui.answerFileDialog(path);
        ui.answerMessageBox(1);
        ui.pressButton(dialog, button);
        ui.runUntilIdle();
        return ui.messageBoxes.empty() ? std::string() : ui.messageBoxes.back().text;
    }
};

TEST_F(HostileFilesTest, EveryLoaderRefusesDevicesPipesFoldersAndGiants) {
    const std::string notRegular =
        u8"Das ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket."_cp1252;
    const std::string tooLarge =
        u8"Die Datei ist größer als 16777216 Bytes; so große Dateien liest das Programm nicht."_cp1252;
    const std::pair<std::string, std::string> refused[] = {
        {"/dev/zero", "Die Datei|/dev/zero|konnte nicht gelesen werden:|" + notRegular},
        {"pipe", "Die Datei|pipe|konnte nicht gelesen werden:|" + notRegular},
        {"riesig", "Die Datei|riesig|konnte nicht gelesen werden:|" + tooLarge},
        {"ordner", "Unter dem Namen|ordner|gibt es nur einen Ordner, keine Datei."},
    };
    program.handleEvent({EventKind::Control,
                         WindowRef::dialog(DataDialogNumber),
                         DataControl::FormDialog,
                         ControlUse::ButtonPressed,
                         {0, 0},
                         0});
    ui.pressButton(FormDialogNumber, FormControl::ArticleDialog);
    ui.runUntilIdle();
    const struct {
        int dialog;
        int button;
    } loaders[] = {{DataDialogNumber, DataControl::Load},
                   {FormDialogNumber, FormControl::Load},
                   {ArticleDialogNumber, ArticleControl::Load}};
    for (const auto& loader : loaders) {
        for (const auto& [path, message] : refused) {
            EXPECT_EQ(loadThrough(loader.dialog, loader.button, path), message) << loader.dialog << " " << path;
        }
    }
    EXPECT_EQ(program.records.field(1, 1), "Meier");
    EXPECT_EQ(program.records.recordCount, 1);
}

// A busy ledger's journal of more than 32 MiB still shows its newest booking.
TEST_F(HostileFilesTest, AJournalOfAnyLengthIsShown) {
    std::string content;
    const std::string other = " Schulze\r\n01.01.27 1 Schrauben je 0.25 auf Konto Kasse\r\n";
    while (content.size() <= std::size_t{32} << 20) content += other;
    writeFile("jou", content + " Meier\r\n02.01.27 3 Muttern je 0.10 auf Konto Kasse\r\n");
    program.ledger.journalKeyFields = "1";
    ui.pressButton(DataDialogNumber, DataControl::Journal);
    ui.runUntilIdle();
    EXPECT_TRUE(ui.messageBoxes.empty());
    const auto& shown = ui.windows.at(JournalWindowNumber).texts;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "02.01.27 3 Muttern je 0.10 auf Konto Kasse");
}

// One booking line of 5 MB is listed, and shown, as far as a line can be.
TEST_F(HostileFilesTest, AJournalLineIsShownAsFarAsALineCanBe) {
    // The first line is the key line for field 1 of the fixture's record, "Meier" after a space,
    // so the long line counts as that customer's booking. At 5,000,000 bytes the file stays below
    // the journal's own size limit and is read.
    writeFile("jou", " Meier\r\n" + std::string(5'000'000, 'x') + "\r\n");
    program.ledger.journalKeyFields = "1";
    ui.pressButton(DataDialogNumber, DataControl::Journal);
    ui.runUntilIdle();
    const auto& shown = ui.windows.at(JournalWindowNumber).texts;
    ASSERT_EQ(shown.size(), 1u);
    // The long line is cut at the limit, neither dropped nor split into several.
    EXPECT_EQ(shown[0].text.size(), ShownLineLimit);
}

}  // namespace
}  // namespace orv::testing
