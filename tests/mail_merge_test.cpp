#include <gtest/gtest.h>

#include <algorithm>

#include <sstream>

#include "form/field_type.h"
#include "print/text_overflows.h"
#include "print_fixture.h"
#include "program_fixture.h"
#include "records/csv_blocks.h"
#include "shell/mail_merge.h"
#include "text/codepage.h"
#include "text/cp1252_literal.h"

namespace orv::testing {
namespace {

using Sheets = std::vector<std::vector<std::string>>;

// Rows "Name <r>;Ort <r>" with a header row "Name;Ort".
std::string addressRows(int count) {
    std::string csv = "Name;Ort\r\n";
    for (int r = 1; r <= count; ++r) csv += "Name " + std::to_string(r) + ";Ort " + std::to_string(r) + "\r\n";
    return csv;
}

// A3 labels, 3 across and 8 down, 70 by 37 mm, the CSV's first column at
// 5 mm, 5 mm on each.
class MailMergeTest : public PrintJobTest {
protected:
    MailMergeTest() {
        labelSheet("700", "370", "3", "8");
        place(1, "50", "50");
    }

    PrintOutcome merge(const std::string& csv, bool header, PrintRequest request = {}) {
        writeFile("adressen.csv", csv);
        blocks.emplace(files, "adressen.csv", header);
        EXPECT_EQ(blocks->open(form), std::nullopt);
        printing.answer = request;
        return engine.printMerge(*blocks, [this](long long labels) { progress.push_back(labels); });
    }

    std::optional<CsvBlocks> blocks;
    std::vector<long long> progress;
};

// 2500 rows are three blocks; the sheet of rows 985 to 1008 spans the first
// boundary and still holds 24 labels, its heading once, and the counter of
// a fixed text goes on from block to block.
TEST_F(MailMergeTest, LabelsCountersAndPrintOnceFieldsGoOnAcrossBlocks) {
    place(20, "400", "50");
    text(20, FieldText::Param1) = "#Add (0,1)";
    place(21, "0", "1");
    text(21, FieldText::PrintOnce) = "an";
    text(21, FieldText::Param1) = "Kopf";
    EXPECT_EQ(merge(addressRows(2500), true), PrintOutcome::Printed);
    EXPECT_EQ(blocks->recordRows(), 2500);

    const Sheets sheets = textsBySheet();
    ASSERT_EQ(sheets.size(), 105u);  // 104 full sheets and 4 labels
    std::vector<std::string> names;
    std::vector<std::string> counters;
    for (const auto& sheet : sheets) {
        EXPECT_EQ(std::count(sheet.begin(), sheet.end(), "text 0,1 Kopf"), 1);
        for (const std::string& call : sheet) {
            const std::string shown = call.substr(call.find(' ', 5) + 1);
            if (shown.starts_with("Name "))
                names.push_back(shown);
            else if (shown != "Kopf")
                counters.push_back(shown);
        }
        if (&sheet != &sheets.back()) {
            EXPECT_EQ(sheet.size(), 1u + 2 * 24);
        }
    }
    ASSERT_EQ(names.size(), 2500u);
    ASSERT_EQ(counters.size(), 2500u);
    for (std::size_t r = 1; r <= 2500; ++r) {
        EXPECT_EQ(names[r - 1], "Name " + std::to_string(r));
        EXPECT_EQ(counters[r - 1], std::to_string(r));
    }
    // Rows 1000 and 1001, the last of block 1 and the first of block 2,
    // side by side in row 6 of sheet 42.
    EXPECT_EQ(std::count(sheets[41].begin(), sheets[41].end(), "text 60,2280 Name 1000"), 1);
    EXPECT_EQ(std::count(sheets[41].begin(), sheets[41].end(), "text 900,2280 Name 1001"), 1);
    EXPECT_EQ(form.text(20, FieldText::Param1), "#Add (2500,1)");
    EXPECT_EQ(progress.back(), 2500);
}

// The running number of a merge, "#Nummer" and the record-number slot
// alike, is the row's number in the file, not its place in the block the
// store holds; each copy counts the file again.
TEST_F(MailMergeTest, TheRunningNumberGoesOnAcrossBlocks) {
    place(20, "400", "50");
    text(20, FieldText::Param1) = "Nr. #Nummer";
    place(FieldSlot::FirstRecordNumber, "400", "100");
    EXPECT_EQ(merge(addressRows(1001), true, {PrintChoice::All, 0, 0, 2, 1}), PrintOutcome::Printed);
    std::vector<std::string> numbers;
    std::vector<std::string> recordNumbers;
    for (const auto& sheet : textsBySheet()) {
        for (const std::string& call : sheet) {
            const std::string shown = call.substr(call.find(' ', 5) + 1);
            if (shown.starts_with("Nr. "))
                numbers.push_back(shown.substr(4));
            else if (!shown.starts_with("Name "))
                recordNumbers.push_back(shown);
        }
    }
    ASSERT_EQ(numbers.size(), 2002u);
    EXPECT_EQ(recordNumbers, numbers);
    for (const std::size_t at : {0ul, 999ul, 1000ul, 1001ul, 2001ul}) {
        EXPECT_EQ(numbers[at], std::to_string(at % 1001 + 1)) << "label " << at + 1;
    }
}

// A value too long for its label is told once after the print, which goes
// on: measured in the printer's own font, as it is drawn. One that fits is
// not told.
TEST_F(MailMergeTest, ATextThatRunsOverItsLabelIsToldOnceAfterThePrint) {
    printing.measuresTexts = true;
    EXPECT_EQ(merge(addressRows(30), true), PrintOutcome::Printed);
    EXPECT_TRUE(ui.messageBoxes.empty());

    calls.clear();
    std::string csv = addressRows(30);
    const std::string longName = "Name 17;";
    csv.replace(csv.find(longName), longName.size(), "Hochwohlgeboren Freifrau Adelheid von und zu Sonnenberg;");
    ui.answerMessageBox(1);
    EXPECT_EQ(merge(csv, true, {PrintChoice::All, 0, 0, 2, 1}), PrintOutcome::Printed);
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].text, u8"Text ragt über das Etikett hinaus: Datensatz 17, Feld 1"_cp1252);
    EXPECT_EQ(ui.messageBoxes[0].buttons, " Ok ");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "endDocument"), 1);
}

TEST(TextOverflowMessage, NamesTheFirstFiveTextsAndCountsThemAll) {
    TextOverflows overflows;
    EXPECT_EQ(overflows.message(), "");
    for (const long long record : {171, 12, 205, 12, 300, 301, 302}) overflows.note(record, record == 12 ? 3 : 1);
    overflows.note(12, 3);  // a second copy of the same text
    EXPECT_EQ(overflows.message(),
              u8"Text ragt über das Etikett hinaus: Datensatz 12, Feld 3; Datensatz 171, Feld 1; "
              u8"Datensatz 205, Feld 1; Datensatz 300, Feld 1; Datensatz 301, Feld 1; … (6 Texte)"_cp1252);
}

TEST_F(MailMergeTest, TheHeaderRowNamesTheFieldsForDesignationMarkers) {
    place(20, "400", "50");
    text(20, FieldText::Param1) = "in #Ort";
    EXPECT_EQ(merge(addressRows(2), true), PrintOutcome::Printed);
    EXPECT_EQ(form.text(1, FieldText::Designation), "Name");
    EXPECT_EQ(form.text(2, FieldText::Designation), "Ort");
    EXPECT_EQ(drawnTexts(), (std::vector<std::string>{"text 60,60 Name 1", "text 480,60 in Ort 1", "text 900,60 Name 2",
                                                      "text 1320,60 in Ort 2"}));

    calls.clear();
    EXPECT_EQ(merge("Anna\r\nBert\r\n", false), PrintOutcome::Printed);
    EXPECT_EQ(callsOf(calls, "text").size(), 4u);
    EXPECT_EQ(drawnTexts().front(), "text 60,60 Anna");
}

TEST_F(MailMergeTest, CopiesReadTheFileAgainAndTheFirstLabelHolds) {
    EXPECT_EQ(merge("Anna\r\nBert\r\n", false, {PrintChoice::All, 0, 0, 2, 23}), PrintOutcome::Printed);
    EXPECT_EQ(textsBySheet(),
              (Sheets{{"text 900,3168 Anna", "text 1740,3168 Bert"}, {"text 60,60 Anna", "text 900,60 Bert"}}));
}

// A list without line spacing can print no block: said once, nothing printed.
TEST_F(MailMergeTest, AListWithoutLineSpacingPrintsNoBlock) {
    form.settings[FormSetting::ListOutput] = "an";
    form.settings[FormSetting::LineSpacing] = "";
    ui.answerMessageBox(1);
    EXPECT_EQ(merge(addressRows(2001), true), PrintOutcome::NotPrinted);
    EXPECT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(callsOf(calls, "startDocument").size(), 0u);
}

// A disk that fills up on the second sheet ends the merge there: no further
// block is read or drawn.
TEST_F(MailMergeTest, OutputLostEndsTheMergeAtThatSheet) {
    printing.loseOutputAfterSheets = 2;
    ui.answerMessageBox(1);
    EXPECT_EQ(merge(addressRows(2500), true), PrintOutcome::DeviceFailed);
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].text,
              u8"Das Dokument konnte nicht vollständig ausgegeben werden:|Auf dem "
              u8"Datenträger ist kein Platz mehr."_cp1252);
    EXPECT_EQ(drawnTexts().size(), 2u * 24);
    EXPECT_EQ(records.field(1, 1), "Name 1");  // the first block is still the one held
    EXPECT_EQ(progress.back(), 2 * 24);
}

TEST_F(MailMergeTest, AFileWithoutRowsPrintsNothing) {
    EXPECT_EQ(merge("Name;Ort\r\n", true), PrintOutcome::NotPrinted);
    EXPECT_EQ(callsOf(calls, "startDocument").size(), 0u);
    CsvBlocks missing(files, "fehlt.csv", false);
    EXPECT_EQ(missing.open(form), "Der Ordner oder die Datei existiert nicht.");
}

// The merge of the command line on the whole program: what it says on
// standard error.
class MailMergeRunTest : public ProgramTest {
protected:
    MailMergeRunTest() {
        program.form.settings[FormSetting::LabelWidth] = "700";
        program.form.settings[FormSetting::LabelHeight] = "370";
        program.form.settings[FormSetting::CountAcross] = "3";
        program.form.settings[FormSetting::CountDown] = "8";
        program.form.fields[1].fieldText[FieldText::PosX] = "50";
        program.form.fields[1].fieldText[FieldText::PosY] = "50";
        program.form.fields[1].fieldText[FieldText::PrintOnce] = "aus";
    }

    MailMergeResult merge(const std::string& csv, bool terminal) {
        writeFile("adressen.csv", csv);
        report.str("");
        CsvBlocks blocks(program.services().files, "adressen.csv", true);
        return printMailMerge(program, blocks, {"Datei", "adressen.csv", 1, {}}, report, terminal);
    }

    std::ostringstream report;
};

// Longer than the record store: no word of the store's limit; the rows
// done and their total on one line of a terminal, the last one at the end.
TEST_F(MailMergeRunTest, OnATerminalTheRowsDoneAndTheirTotal) {
    const std::string csv = addressRows(2500);
    EXPECT_EQ(merge(csv, false).outcome, PrintOutcome::Printed);
    EXPECT_EQ(report.str(), "");
    EXPECT_EQ(callsOf(deviceLog, "text").size(), 2500u);

    const MailMergeResult shown = merge(csv, true);
    EXPECT_EQ(shown.outcome, PrintOutcome::Printed);
    EXPECT_TRUE(shown.sourceRead);
    const std::string progress = report.str();
    EXPECT_TRUE(progress.starts_with("\rorvanti: ")) << progress;
    EXPECT_TRUE(progress.ends_with("\rorvanti: 2500 / 2500 Zeilen\n")) << progress;
}

TEST_F(MailMergeRunTest, WhatDidNotFitIsCountedAndAFileThatCannotBeReadIsSaid) {
    std::string csv = "Name;Ort\r\n";
    csv += std::string(300, 'x') + ";Ort\r\n";
    for (int r = 1; r <= 1500; ++r) csv += "Name;Ort;" + std::string(19, ';') + "zu weit\r\n";
    const MailMergeResult cut = merge(csv, false);
    EXPECT_EQ(cut.outcome, PrintOutcome::Printed);
    EXPECT_TRUE(cut.sourceRead);
    EXPECT_EQ(report.str(), cp1252ToUtf8(u8"orvanti: Nicht alles aus der Datei adressen.csv passte in die Felder:\n"
                                         u8"1500 Werte nach Spalte 19: weggelassen\n"
                                         u8"1 Wert über 254 Zeichen: auf 254 Zeichen gekürzt\n"_cp1252));

    report.str("");
    CsvBlocks missingFile(program.services().files, "fehlt.csv", false);
    const MailMergeResult missing = printMailMerge(program, missingFile, {"Datei", "fehlt.csv", 1, {}}, report, true);
    EXPECT_EQ(missing.outcome, PrintOutcome::NotPrinted);
    EXPECT_FALSE(missing.sourceRead);
    EXPECT_EQ(report.str(),
              "orvanti: Die Datei fehlt.csv kann nicht gelesen werden: Der Ordner oder die Datei existiert nicht.\n");
}

// Codes that cannot be made are told once for their slot as they happen,
// and how many were printed as text instead at the end.
TEST_F(MailMergeRunTest, TheEndSaysHowManyCodesWerePrintedAsText) {
    program.form.fields[1].fieldText[FieldText::Param1] = "#Strichcode(EAN8,300,200)";
    ui.answerMessageBox(1);
    std::string csv = "Nummer\r\n";
    for (int r = 1; r <= 1500; ++r) csv += (r % 500 == 0 ? "falsch" : "1234567") + std::string("\r\n");
    EXPECT_EQ(merge(csv, false).outcome, PrintOutcome::Printed);
    const std::string said = report.str();
    EXPECT_TRUE(said.ends_with("orvanti: 3 Strichcodes konnten nicht erzeugt werden und sind als Text gedruckt.\n"))
        << said;
    EXPECT_EQ(callsOf(deviceLog, "text").size(), 3u);
    EXPECT_EQ(ui.messageBoxes.size(), 1u);

    ui.answerMessageBox(1);
    merge("Nummer\r\nfalsch\r\n", false);
    EXPECT_TRUE(
        report.str().ends_with("orvanti: 1 Strichcode konnte nicht erzeugt werden und ist als Text gedruckt.\n"))
        << report.str();
    merge("Nummer\r\n1234567\r\n", false);
    EXPECT_EQ(report.str(), "");
}

// A UTF-16 file is read in pieces as text, a NUL character as a blank, and
// that is said.
TEST_F(MailMergeRunTest, UTF16IsReadAsTextAndNulCharactersAreCounted) {
    using namespace std::string_literals;
    std::string csv = "\xFE\xFF";
    for (const char16_t unit : u"Name;Ort\r\nMüller\0;Köln\r\n"s) {
        csv += static_cast<char>(unit >> 8);
        csv += static_cast<char>(unit & 0xFF);
    }
    EXPECT_EQ(merge(csv, false).outcome, PrintOutcome::Printed);
    EXPECT_EQ(callsOf(deviceLog, "text"), std::vector<std::string>{u8"text 60,60 Müller "_cp1252});
    EXPECT_EQ(report.str(), cp1252ToUtf8(u8"orvanti: Nicht alles aus der Datei adressen.csv passte in die Felder:\n"
                                         u8"1 Wert mit Nullzeichen: Nullzeichen durch Leerzeichen ersetzt\n"_cp1252));
}

}  // namespace
}  // namespace orv::testing
