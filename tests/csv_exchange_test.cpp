/*
 * Drives the CSV button of the data dialog through a fake user interface and checks what becomes
 * of the records, the field designations and the files. Answers are queued before the button is
 * pressed and have to follow the order in which the program asks: import or export, file name,
 * replace or append, first line as designations, then the report. An answer to a message box is
 * the position of a button counted from 1, so the same number means different things in different
 * boxes. ui.messageBoxes records the boxes shown and keeps growing until a test clears it.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "program_fixture.h"
#include "text/cp1252_literal.h"

namespace orv::testing {
namespace {

// The first question's "Abbruch" follows "Datenbank…"; Cancel is that of
// the question where the rows go.
enum Answer { Import = 1, Export = 2, CancelChoice = 4, Cancel = 3, Replace = 1, Append = 2, Yes = 1, No = 2 };

// For the bytes of a file, which are UTF-8. What the program holds and shows is compared with
// _cp1252 literals instead; mixing up the two goes unnoticed in plain ASCII and fails on umlauts.
std::string utf8(std::u8string_view text) { return {reinterpret_cast<const char*>(text.data()), text.size()}; }

// Adds the import and export sequences to the program fixture. Records and designations are read
// from the program's own state, not from its messages, and setDesignation writes there directly,
// without the dialog.
class CsvExchangeTest : public ProgramTest {
protected:
    // The import ends with a message that " Ok " closes, after the one of
    // a filter that matches nothing where filterTold is set.
    void importCsv(const std::string& path, int designationsAnswer, bool filterTold = false,
                   int recordsAnswer = Replace) {
        // Queues the answers for an import that runs to its end. One that stops early, at a
        // cancelled question or an unreadable file, asks less, so those tests queue their own
        // answers. A full run shows four boxes, or five with the filter message before the report.
        ui.answerMessageBox(Import);
        ui.answerFileDialog(path);
        ui.answerMessageBox(recordsAnswer);
        ui.answerMessageBox(designationsAnswer);
        if (filterTold) ui.answerMessageBox(1);
        ui.answerMessageBox(1);
        pressCsv();
    }
    void exportCsv(const std::string& path, bool reported = false) {
        ui.answerMessageBox(Export);
        ui.answerFileDialog(path);
        // A successful export ends without a message, so this answer is queued only where a
        // failure is expected.
        if (reported) ui.answerMessageBox(1);
        pressCsv();
    }
    void pressCsv() {
        ui.pressButton(DataDialogNumber, DataControl::Csv);
        ui.runUntilIdle();
    }
    const RecordStore& store() const { return program.records; }
    const std::string& designation(int slot) const { return program.form.text(slot, FieldText::Designation); }
    void setDesignation(int slot, const std::string& text) {
        program.form.fields[slot].fieldText[FieldText::Designation] = text;
    }
};

TEST_F(CsvExchangeTest, TheButtonStandsLastBesideBuchen) {
    const FakeControl& button = ui.dialogs.at(DataDialogNumber).controls.back();
    EXPECT_EQ(button.def.id, DataControl::Csv);
    EXPECT_EQ(button.def.kind, ControlKind::PushButton);
    EXPECT_EQ(button.def.text, "CSV");
    EXPECT_EQ((std::array{button.def.x, button.def.y, button.def.width, button.def.height}),
              (std::array{260, 400, 70, 20}));
}

TEST_F(CsvExchangeTest, CancelStoresTheRowsAndDoesNothingElse) {
    ui.type(DataDialogNumber, DataControl::rowEdit(3), "getippt");
    ui.answerMessageBox(CancelChoice);
    pressCsv();
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0].icon, MessageIcon::Question);
    EXPECT_EQ(ui.messageBoxes[0].text, "CSV-Datei importieren oder exportieren?");
    EXPECT_EQ(ui.messageBoxes[0].defaultButton, 1);
    EXPECT_EQ(ui.messageBoxes[0].buttons, u8"Import|Export|Datenbank…|Abbruch"_cp1252);
    EXPECT_TRUE(ui.fileDialogs.empty());
    // The typed row is stored in record 1 even though the exchange is cancelled. The export
    // depends on the same step to write text that so far stands only in the dialog.
    EXPECT_EQ(store().field(1, 3), "getippt");
}

TEST_F(CsvExchangeTest, ImportReplacesTheRecordsAndTakesTheFirstLineAsDesignations) {
    fillRecords(5);
    // The next three values must fare differently. Field 20 of record 1 and field 3 of record 5
    // belong to the old records and have to be gone after replacing, although the file has neither
    // 20 columns nor five rows. Designation 7 lies beyond the file's three columns and has to
    // stay.
    program.records.setField(1, 20, "A.TXT\r");
    program.records.setField(5, 3, "alt");
    setDesignation(7, "Telefon");
    // Semicolons separate the values here and commas in other tests, with no answer telling the
    // program which to expect. Inside quotes a semicolon is text and a doubled quote stands for
    // one, so the second value of the last line becomes Weg "2".
    writeFile("kunden.csv", utf8(u8"Name;Straße;Ort\r\n"
                                 u8"Müller;Hauptstr. 1;Berlin\r\n"
                                 u8"\"Schmidt; Anna\";\"Weg \"\"2\"\"\";Köln\r\n"));

    importCsv("kunden.csv", Yes);
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ui.fileDialogs[0].mode, FileDialogMode::Open);
    EXPECT_EQ(ui.fileDialogs[0].directoryAndPattern, "*.csv");
    EXPECT_EQ(ui.fileDialogs[0].proposedName, "*.csv");
    ASSERT_EQ(ui.messageBoxes.size(), 4u) << ui.messageBoxes.back().text;
    EXPECT_EQ(ui.messageBoxes[1].icon, MessageIcon::Question);
    EXPECT_EQ(ui.messageBoxes[1].text, u8"Datensätze ersetzen oder anhängen?"_cp1252);
    EXPECT_EQ(ui.messageBoxes[1].defaultButton, Append);
    EXPECT_EQ(ui.messageBoxes[1].buttons, u8"Ersetzen|Anhängen|Abbruch"_cp1252);
    EXPECT_EQ(ui.messageBoxes[2].icon, MessageIcon::Question);
    EXPECT_EQ(ui.messageBoxes[2].text, u8"Erste Zeile als Feldbezeichnungen übernehmen?"_cp1252);
    EXPECT_EQ(ui.messageBoxes[2].buttons, " Ja |Nein");
    EXPECT_EQ(ui.messageBoxes[3].icon, MessageIcon::Information);
    EXPECT_EQ(ui.messageBoxes[3].text, u8"2 Datensätze importiert."_cp1252);
    EXPECT_EQ(ui.messageBoxes[3].buttons, " Ok ");

    ASSERT_EQ(store().recordCount, 2);
    EXPECT_EQ(store().visibleCount, 2);
    const std::string expected[2][3] = {{u8"Müller"_cp1252, "Hauptstr. 1", "Berlin"},
                                        {"Schmidt; Anna", "Weg \"2\"", u8"Köln"_cp1252}};
    for (int r = 1; r <= 2; ++r) {
        for (int f = 1; f <= 3; ++f) EXPECT_EQ(store().field(r, f), expected[r - 1][f - 1]) << r << "." << f;
        for (int f = 4; f <= 20; ++f) EXPECT_EQ(store().field(r, f), "") << r << "." << f;
    }
    EXPECT_EQ(store().field(5, 3), "");
    EXPECT_EQ(designation(1), "Name");
    EXPECT_EQ(designation(2), u8"Straße"_cp1252);
    EXPECT_EQ(designation(4), "");
    EXPECT_EQ(designation(7), "Telefon");  // beyond the file's columns
    EXPECT_EQ(shown(DataControl::rowCaption(1)), "Name");
    EXPECT_EQ(shown(DataControl::rowCaption(2)), u8"Straße"_cp1252);
    EXPECT_EQ(shown(DataControl::rowEdit(1)), u8"Müller"_cp1252);
    EXPECT_EQ(shown(DataControl::RecordNumber), "Nummer 1");
}

TEST_F(CsvExchangeTest, NoKeepsTheFirstLineAsARecordAndTheDesignations) {
    setDesignation(1, "Alt");
    writeFile("zwei.csv", "a,b\nc,d\n");
    importCsv("zwei.csv", No);
    ASSERT_EQ(ui.messageBoxes.size(), 4u);
    EXPECT_EQ(ui.messageBoxes[3].text, u8"2 Datensätze importiert."_cp1252);
    ASSERT_EQ(store().recordCount, 2);
    EXPECT_EQ(store().field(1, 1), "a");
    EXPECT_EQ(store().field(2, 2), "d");
    EXPECT_EQ(designation(1), "Alt");
    EXPECT_EQ(shown(DataControl::rowCaption(1)), "Alt");
}

TEST_F(CsvExchangeTest, AFilterThatMatchesNothingIsToldOnce) {
    program.records.filterTerms[1] = "nirgends";
    writeFile("zwei.csv", "Name,Ort\nAnna,Kiel\n");
    // The filter on field 1 does not match the imported row, so its message comes before the
    // report. The row is stored all the same: the filter does not keep rows out of the import.
    importCsv("zwei.csv", 1, true);
    ASSERT_EQ(ui.messageBoxes.size(), 5u);
    EXPECT_EQ(ui.messageBoxes[3].buttons, "Filter aus");
    EXPECT_EQ(ui.messageBoxes[4].text, "1 Datensatz importiert.");
    EXPECT_EQ(store().recordCount, 1);
    EXPECT_EQ(store().field(1, 1), "Anna");
}

TEST_F(CsvExchangeTest, ExportWritesFieldsOneToNineteenAndImportsBackTheSame) {
    setDesignation(1, "Name");
    setDesignation(2, u8"Straße, Nr."_cp1252);
    setDesignation(19, "Notiz");
    program.records.setField(1, 1, u8"Jörg \"JJ\" Meier"_cp1252);
    program.records.setField(2, 1, " Anna ");
    program.records.setField(2, 19, "Ende");
    program.records.setField(3, 20, "A.TXT\r");
    fillRecords(3);
    ui.type(DataDialogNumber, DataControl::rowEdit(2), "Weg 1, Hof");

    exportCsv("liste");
    EXPECT_EQ(ui.fileDialogs[0].mode, FileDialogMode::Save);
    EXPECT_EQ(ui.fileDialogs[0].directoryAndPattern, "*.csv");
    EXPECT_EQ(ui.fileDialogs[0].proposedName, "*.csv");
    EXPECT_EQ(ui.messageBoxes.size(), 1u);
    // Nineteen fields need 18 commas: one stands after field 1, and these 17 lead from field 2 to
    // field 19, with fields 3 to 18 empty. Values with a comma, a quote or outer spaces are put in
    // quotes. Field 20 of record 3 is not written.
    const std::string commas17(17, ',');
    EXPECT_EQ(readFile("liste.csv"),
              "\xEF\xBB\xBF"
              "Name," +
                  utf8(u8"\"Straße, Nr.\"") + commas17 + "Notiz\r\n" +
                  utf8(u8"\"Jörg \"\"JJ\"\" Meier\",\"Weg 1, Hof\"") + commas17 + "\r\n" + "\" Anna \"," + commas17 +
                  "Ende\r\n" + "," + commas17 + "\r\n");

    // Copies are taken before the import overwrites the store. The array counts from 0 while
    // records count from 1, hence r - 1 below; the fields keep their own numbers.
    const DataRecord exported[] = {store().records[1], store().records[2], store().records[3]};
    const FormModel exportedForm = program.form;
    program.form.reset();
    fillRecords(1);
    importCsv("liste.csv", Yes);
    ASSERT_EQ(ui.messageBoxes.size(), 5u);
    EXPECT_EQ(ui.messageBoxes[4].text, u8"3 Datensätze importiert."_cp1252);
    ASSERT_EQ(store().recordCount, 3);
    for (int r = 1; r <= 3; ++r) {
        for (int f = 1; f <= 19; ++f) EXPECT_EQ(store().field(r, f), exported[r - 1][f]) << r << "." << f;
    }
    EXPECT_EQ(store().field(3, 20), "");
    for (int f = 1; f <= 19; ++f) EXPECT_EQ(designation(f), exportedForm.text(f, FieldText::Designation)) << f;
}

TEST_F(CsvExchangeTest, WhatDoesNotFitIsCutOrLeftOutAndReportedInOneMessage) {
    std::string csv = "h1";
    // The heading gets 21 columns, two too many, and the next line puts 19 empty values before c20
    // and c21. That makes the four lost values of the report: h20, h21, c20 and c21. The empty
    // value at the end of the line is not counted.
    for (int c = 2; c <= 21; ++c) csv += ",h" + std::to_string(c);
    csv += "\r\n" + std::string(19, ',') + "c20,c21,\r\n";  // one empty value beyond column 19 too
    csv += std::string(300, 'x') + "\r\n";
    csv += "\"x\r\ny\"\r\n";
    csv += utf8(u8"Łódź\r\n");
    // The special rows above are records 1 to 4, so this fills up to record 1000 and the z row
    // would be number 1001. Two of its three values are reported, since the last is empty.
    for (int r = 5; r <= 1000; ++r) csv += "v" + std::to_string(r) + "\r\n";
    csv += "z1,z2,\r\n";
    writeFile("gross.csv", csv);

    importCsv("gross.csv", Yes);
    ASSERT_EQ(ui.messageBoxes.size(), 4u);
    const MessageBoxCall& report = ui.messageBoxes[3];
    EXPECT_EQ(report.icon, MessageIcon::Exclamation);
    EXPECT_EQ(report.buttons, " Ok ");
    EXPECT_EQ(report.text,
              u8"1000 Datensätze importiert.|Nicht alles aus der Datei|gross.csv|passte in die Datensätze:"
              u8"|4 Werte nach Spalte 19: weggelassen"
              u8"|2 Werte nach dem 1000. Datensatz: weggelassen"
              u8"|1 Wert über 254 Zeichen: auf 254 Zeichen gekürzt"
              u8"|1 Wert mit Zeilenumbruch: Umbrüche durch Leerzeichen ersetzt"
              u8"|1 Wert mit Zeichen, die das Programm nicht darstellen kann: "
              u8"durch \"?\" ersetzt"
              u8"|Alles andere ist geladen."_cp1252);
    ASSERT_EQ(store().recordCount, 1000);
    EXPECT_EQ(designation(19), "h19");
    EXPECT_EQ(store().field(1, 19), "");
    EXPECT_EQ(store().field(2, 1), std::string(254, 'x'));
    EXPECT_EQ(store().field(3, 1), "x y");
    // Ł and ź have no place in Windows-1252 and become question marks, while ó has one. The report
    // counts the value once, not each character.
    EXPECT_EQ(store().field(4, 1), u8"?ód?"_cp1252);
    EXPECT_EQ(store().field(1000, 1), "v1000");
}

TEST_F(CsvExchangeTest, UTF16IsReadAsTextAndNulCharactersAreReported) {
    using namespace std::string_literals;
    // The s suffix keeps the whole literal; without it the string would end at the NUL inside it.
    const std::u16string text = u"Name,Ort\r\nMüller,Köln\r\nA\0B,x\r\n"s;
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    writeFile("breit.csv", bytes);
    importCsv("breit.csv", Yes, true);
    ASSERT_EQ(ui.messageBoxes.size(), 4u);
    EXPECT_EQ(ui.messageBoxes[3].text,
              u8"2 Datensätze importiert.|Nicht alles aus der Datei|breit.csv|passte in die Datensätze:"
              u8"|1 Wert mit Nullzeichen: Nullzeichen durch Leerzeichen ersetzt"
              u8"|Alles andere ist geladen."_cp1252);
    EXPECT_EQ(designation(2), "Ort");
    ASSERT_EQ(store().recordCount, 2);
    EXPECT_EQ(store().field(1, 1), u8"Müller"_cp1252);
    EXPECT_EQ(store().field(1, 2), u8"Köln"_cp1252);
    EXPECT_EQ(store().field(2, 1), "A B");
}

TEST_F(CsvExchangeTest, AHugeRowOrAnOpenQuoteIsCutToWhatTheFieldsHold) {
    // About 8 million bytes, below the import limit of 16 MiB. The first row has one overlong
    // value and a z far beyond column 19. The quote in the second row never closes, so everything
    // up to the end of the file, line break included, is one value.
    writeFile("riesig.csv", std::string(5'000'000, 'y') + std::string(2'000'000, ',') + "z\r\n\"offen\r\n" +
                                std::string(1'000'000, 'w'));
    importCsv("riesig.csv", No);
    ASSERT_EQ(ui.messageBoxes.size(), 4u);
    EXPECT_EQ(ui.messageBoxes[3].text,
              u8"2 Datensätze importiert.|Nicht alles aus der Datei|riesig.csv|passte in die Datensätze:"
              u8"|1 Wert nach Spalte 19: weggelassen"
              u8"|2 Werte über 254 Zeichen: auf 254 Zeichen gekürzt"
              u8"|1 Wert mit Zeilenumbruch: Umbrüche durch Leerzeichen ersetzt"
              u8"|Alles andere ist geladen."_cp1252);
    ASSERT_EQ(store().recordCount, 2);
    EXPECT_EQ(store().field(1, 1), std::string(254, 'y'));
    for (int f = 2; f <= 19; ++f) EXPECT_EQ(store().field(1, f), "") << f;
    // The line break counts as one space in the result: the 6 characters of "offen " and 248 of w
    // make 254.
    EXPECT_EQ(store().field(2, 1), "offen " + std::string(248, 'w'));
}

TEST_F(CsvExchangeTest, AHeaderLineMakesRoomForOneMoreRecord) {
    std::string csv;
    for (int r = 1; r <= 1001; ++r) csv += "v" + std::to_string(r) + "\n";
    writeFile("voll.csv", csv);
    struct Case {
        int answer;
        const char* firstValue;
        const char* lastValue;
        bool leftOut;
    };
    // The file has 1001 lines. With No the last is one record too many; with Yes the first becomes
    // the designations and the other 1000 just fit. The limit therefore has to apply to records,
    // not lines.
    for (const Case& c : {Case{No, "v1", "v1000", true}, Case{Yes, "v2", "v1001", false}}) {
        SCOPED_TRACE(c.answer);
        ui.messageBoxes.clear();
        importCsv("voll.csv", c.answer);
        ASSERT_EQ(ui.messageBoxes.size(), 4u);
        EXPECT_TRUE(ui.messageBoxes[3].text.starts_with(u8"1000 Datensätze importiert."_cp1252));
        EXPECT_EQ(ui.messageBoxes[3].text.find("|1 Wert nach dem 1000. Datensatz: weggelassen|") != std::string::npos,
                  c.leftOut);
        ASSERT_EQ(store().recordCount, 1000);
        EXPECT_EQ(store().field(1, 1), c.firstValue);
        EXPECT_EQ(store().field(1000, 1), c.lastValue);
    }
}

TEST_F(CsvExchangeTest, AppendFollowsTheLastRecordAndAbbruchChangesNothing) {
    program.records.setField(1, 1, "erster");
    program.records.setField(998, 1, "letzter");
    fillRecords(998);
    setDesignation(3, "Ort");
    writeFile("neu.csv", "Name,Strasse\nAnna,Weg 1\nBert,Weg 2\nCarl,Weg 3\n");

    // 998 records leave room for two. Of the three rows in the file the last, with two values, is
    // left out; the heading takes up no record.
    importCsv("neu.csv", Yes, false, Append);
    ASSERT_EQ(store().recordCount, 1000);
    EXPECT_EQ(store().field(1, 1), "erster");
    EXPECT_EQ(store().field(998, 1), "letzter");
    EXPECT_EQ(store().field(999, 1), "Anna");
    EXPECT_EQ(store().field(1000, 2), "Weg 2");
    EXPECT_EQ(designation(2), "Strasse");
    EXPECT_EQ(designation(3), "Ort");
    ASSERT_EQ(ui.messageBoxes.size(), 4u);
    EXPECT_TRUE(ui.messageBoxes[3].text.starts_with(u8"2 Datensätze importiert.|"_cp1252));  // of the 3 rows
    EXPECT_NE(ui.messageBoxes[3].text.find("|2 Werte nach dem 1000. Datensatz: weggelassen|"), std::string::npos);
    // After appending, the dialog shows the first new record, number 999, not record 1.
    EXPECT_EQ(shown(DataControl::rowEdit(1)), "Anna");

    // An empty store is no loss: an append starts at record 1.
    program.records.records.fill(DataRecord{});
    fillRecords(1);
    importCsv("neu.csv", No, false, Append);
    ASSERT_EQ(store().recordCount, 4);
    EXPECT_EQ(store().field(1, 1), "Name");

    ui.messageBoxes.clear();
    ui.answerMessageBox(Import);
    ui.answerFileDialog("neu.csv");
    // Cancelled at the question about the records, after the file was chosen: just two boxes
    // appear, and the records stay as they were.
    ui.answerMessageBox(Cancel);
    pressCsv();
    EXPECT_EQ(ui.messageBoxes.size(), 2u);
    EXPECT_EQ(store().recordCount, 4);
    EXPECT_EQ(store().field(1, 1), "Name");
}

// A name that exists but cannot be opened for reading, even by root.
void makeSocket(const std::string& name) {
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(descriptor, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, name.c_str(), sizeof address.sun_path - 1);
    // bind creates the name in the file system, and closing the descriptor does not remove it, so
    // the entry is still there for the import. The call fails if the name already exists.
    ASSERT_EQ(::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(descriptor);
}

TEST_F(CsvExchangeTest, AFileThatCannotBeReadOrIsEmptyChangesNothing) {
    struct Case {
        const char* name;
        std::function<void()> make;
        std::string message;
    };
    // make sets up the file just before its case runs; for fehlt.csv it does nothing, as that file
    // has to be missing. Blank lines alone count as an empty file, and 16 MiB plus one byte is the
    // smallest size over the limit.
    const Case cases[] = {
        {"fehlt.csv", [] {}, "Die Datei existiert nicht!"},
        {"socket.csv", [] { makeSocket("socket.csv"); }, "Die Datei|socket.csv|konnte nicht gelesen werden:|"},
        {"leer.csv", [] { writeFile("leer.csv", "\r\n\r\n"); },
         u8"Die Datei|leer.csv|ist leer.|Die Datensätze bleiben unverändert."_cp1252},
        {"gross.csv", [] { writeFile("gross.csv", std::string((16 << 20) + 1, 'x')); },
         u8"Die Datei|gross.csv|ist größer als 16 MiB und wird nicht importiert."
         u8"|Der Aufruf orvanti --print AUS.pdf --csv DATEI.csv druckt CSV-Dateien"
         u8"|jeder Größe als Serienbrief."_cp1252},
    };
    fillRecords(2);
    program.records.setField(2, 1, "bleibt");
    setDesignation(1, "Name");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        ui.messageBoxes.clear();
        ui.answerMessageBox(Import);
        ui.answerFileDialog(c.name);
        ui.answerMessageBox(1);
        pressCsv();
        // The first choice and the refusal: a file that cannot be used is reported before any
        // question about replacing records.
        ASSERT_EQ(ui.messageBoxes.size(), 2u);
        EXPECT_EQ(ui.messageBoxes[1].icon, MessageIcon::Exclamation);
        // Only the beginning is compared, because the message for the socket goes on with a reason
        // that the test leaves open.
        EXPECT_EQ(ui.messageBoxes[1].text.substr(0, c.message.size()), c.message);
        EXPECT_EQ(store().recordCount, 2);
        EXPECT_EQ(store().field(2, 1), "bleibt");
        EXPECT_EQ(designation(1), "Name");
    }
}

TEST_F(CsvExchangeTest, AnExportReplacesAFileOfItsNameOnlyOnJa) {
    writeFile("alt.csv", "Version 1.1\r\n");
    program.records.setField(1, 1, "Anna");
    fillRecords(1);
    ui.answerMessageBox(Export);
    ui.answerFileDialog("alt.csv");
    ui.answerMessageBox(No);
    pressCsv();
    ASSERT_EQ(ui.messageBoxes.size(), 2u);
    EXPECT_EQ(ui.messageBoxes[1].icon, MessageIcon::Question);
    EXPECT_EQ(ui.messageBoxes[1].text, "Die Datei " + (folder.path() / "alt.csv").string() +
                                           u8"|existiert bereits.|Trotzdem überschreiben?"_cp1252);
    EXPECT_EQ(ui.messageBoxes[1].buttons, "Ja|Nein");
    // No is preselected, the choice that leaves the existing file as it is.
    EXPECT_EQ(ui.messageBoxes[1].defaultButton, No);
    EXPECT_EQ(readFile("alt.csv"), "Version 1.1\r\n");

    ui.answerMessageBox(Export);
    ui.answerFileDialog("alt.csv");
    ui.answerMessageBox(Yes);
    pressCsv();
    EXPECT_NE(readFile("alt.csv").find("Anna"), std::string::npos);
}

TEST_F(CsvExchangeTest, AFailedExportNamesTheFileAndTheReason) {
    // The folder is missing, not just the file. The export reports that and must not create the
    // folder, which the last check confirms.
    exportCsv("fehlt/liste.csv", true);
    ASSERT_EQ(ui.messageBoxes.size(), 2u);
    EXPECT_EQ(ui.messageBoxes[1].icon, MessageIcon::Exclamation);
    EXPECT_EQ(ui.messageBoxes[1].buttons, " Ok ");
    EXPECT_EQ(ui.messageBoxes[1].text,
              u8"Die Datei|fehlt/liste.csv|konnte nicht gespeichert werden:|"
              u8"Der Ordner oder die Datei existiert nicht.|"
              u8"Eine bisherige Datei dieses Namens bleibt unverändert."_cp1252);
    EXPECT_FALSE(std::filesystem::exists("fehlt"));
}

}  // namespace
}  // namespace orv::testing
