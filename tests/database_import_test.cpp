#include <gtest/gtest.h>

#include "database_fixture.h"
#include "platform/window_numbers.h"
#include "program_fixture.h"
#include "records/database_controls.h"
#include "text/cp1252_literal.h"

namespace orv::testing {
namespace {

enum Answer { FromDatabase = 3, Replace = 1, Append = 2, Yes = 1, No = 2, Ok = 1 };

// "CSV", "Datenbank…", the URL and the query typed, "Ok", then the
// answers to the questions that follow.
class DatabaseImportTest : public ProgramTest {
protected:
    void importRows(const std::string& url, const std::string& sql, const std::vector<int>& answers) {
        ui.messageBoxes.clear();
        ui.answerMessageBox(FromDatabase);
        for (const int answer : answers) ui.answerMessageBox(answer);
        ui.pressButton(DataDialogNumber, DataControl::Csv);
        ui.typeLater(DatabaseDialogNumber, DatabaseControl::Url, url);
        ui.typeLater(DatabaseDialogNumber, DatabaseControl::Query, sql);
        ui.pressButton(DatabaseDialogNumber, DatabaseControl::Ok);
        ui.runUntilIdle();
    }
    const std::string& designation(int slot) const { return program.form.text(slot, FieldText::Designation); }
};

TEST_F(DatabaseImportTest, TheFirstRowsReplaceTheRecordsAndTheColumnsNameTheFields) {
    ASSERT_TRUE(makeSqliteFile("kunden.db", customerTable(2500)));
    fillRecords(5);
    program.records.setField(5, 3, "alt");
    importRows("sqlite:kunden.db", "SELECT name, ort FROM kunden ORDER BY nr", {Replace, Yes, Ok});
    EXPECT_FALSE(ui.dialogExists(DatabaseDialogNumber));
    const RecordStore& store = program.records;
    ASSERT_EQ(store.recordCount, RecordCapacity);
    EXPECT_EQ(store.field(1, 1), "Name 1");
    EXPECT_EQ(store.field(1, 2), u8"Köln 1"_cp1252);
    EXPECT_EQ(store.field(3, 2), "");
    EXPECT_EQ(store.field(5, 3), "");
    EXPECT_EQ(store.field(1000, 1), "Name 1000");
    EXPECT_EQ(designation(1), "name");
    EXPECT_EQ(designation(2), "ort");
    EXPECT_EQ(shown(DataControl::rowEdit(1)), "Name 1");
    // Rows 1001 to 2500: 1500 names and the 1000 towns that are not NULL.
    ASSERT_EQ(ui.messageBoxes.size(), 4u);
    EXPECT_EQ(ui.messageBoxes[1].text, u8"Datensätze ersetzen oder anhängen?"_cp1252);
    EXPECT_EQ(ui.messageBoxes[2].text, u8"Spaltennamen als Feldbezeichnungen übernehmen?"_cp1252);
    EXPECT_EQ(ui.messageBoxes[3].text,
              u8"1000 Datensätze importiert.|Nicht alles aus der Datenbank|sqlite:kunden.db|passte in die "
              u8"Datensätze:|2500 Werte nach dem 1000. "
              u8"Datensatz: weggelassen|Alles andere ist geladen."_cp1252);
}

TEST_F(DatabaseImportTest, AppendedRowsFollowTheRecordsAndAFailureChangesNothing) {
    ASSERT_TRUE(makeSqliteFile("kunden.db", customerTable(3)));
    fillRecords(2);
    program.records.setField(1, 1, "Anna");
    program.records.setField(2, 1, "Bert");
    program.form.fields[1].fieldText[FieldText::Designation] = "Kunde";
    importRows("sqlite:kunden.db", "SELECT name FROM kunden ORDER BY nr", {Append, No, Ok});
    ASSERT_EQ(program.records.recordCount, 5);
    EXPECT_EQ(program.records.field(2, 1), "Bert");
    EXPECT_EQ(program.records.field(3, 1), "Name 1");
    EXPECT_EQ(designation(1), "Kunde");
    EXPECT_EQ(shown(DataControl::rowEdit(1)), "Name 1");

    // The dialog holds the last URL and query again.
    importRows("sqlite:kunden.db", "SELECT name FROM fehlt", {Ok});
    EXPECT_EQ(ui.messageBoxes.back().text,
              u8"Die Datenbank|sqlite:kunden.db|kann nicht gelesen werden:|no such table: fehlt|Die Datensätze "
              u8"bleiben unverändert."_cp1252);
    importRows("postgresql://anna:geheim@db.example/shop", "SELECT 1", {Ok});
    EXPECT_EQ(ui.messageBoxes.back().text.find("geheim"), std::string::npos);
    EXPECT_NE(ui.messageBoxes.back().text.find("postgresql://anna@db.example/shop"), std::string::npos);
    importRows("sqlite:kunden.db", "SELECT name FROM kunden WHERE nr > 3", {Ok});
    EXPECT_EQ(ui.messageBoxes.back().text,
              u8"Die Abfrage ergibt keine Zeile.|Die Datensätze bleiben unverändert."_cp1252);
    EXPECT_EQ(program.records.recordCount, 5);
    EXPECT_EQ(program.records.field(5, 1), "Name 3");
}

}  // namespace
}  // namespace orv::testing
