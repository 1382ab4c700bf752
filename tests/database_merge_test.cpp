#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>

#include "database_fixture.h"
#include "postgres_server.h"
#include "print_fixture.h"
#include "program_fixture.h"
#include "records/database_blocks.h"
#include "records/database_url.h"
#include "shell/mail_merge.h"
#include "text/codepage.h"
#include "text/cp1252_literal.h"

namespace orv::testing {
namespace {

// The names of the labels in the order printed.
std::vector<std::string> printedWith(const std::vector<std::string>& texts, const std::string& start) {
    std::vector<std::string> shown;
    for (const std::string& call : texts) {
        const std::string text = call.substr(call.find(' ', 5) + 1);
        if (text.starts_with(start)) shown.push_back(text);
    }
    return shown;
}

// Labels 3 across and 8 down; the query's second column at 5 mm, 5 mm,
// its third below and the running number beside them.
class DatabaseMergeTest : public PrintJobTest {
protected:
    DatabaseMergeTest() {
        labelSheet("700", "370", "3", "8");
        place(2, "50", "50");
        place(3, "50", "150");
        place(20, "400", "50");
        text(20, FieldText::Param1) = "Nr. #Nummer";
    }

    PrintOutcome merge(const std::string& url, const std::string& sql, PrintRequest request = {}) {
        blocks.emplace(url, sql);
        const auto failure = blocks->open(form);
        EXPECT_EQ(failure, std::nullopt) << *failure;
        printing.answer = request;
        return engine.printMerge(*blocks, [this](long long labels) {
            if (progress) progress(labels);
        });
    }

    // 2500 customers are three blocks: every row printed once per copy, in
    // order, the running number going on across the blocks; NULL prints
    // nothing and the umlaut is the code page's.
    void expectCustomersPrinted(int copies) {
        const std::vector<std::string> texts = drawnTexts();
        const auto names = printedWith(texts, "Name ");
        const auto numbers = printedWith(texts, "Nr. ");
        const std::string town = u8"Köln "_cp1252;
        const auto towns = printedWith(texts, town);
        ASSERT_EQ(names.size(), 2500u * static_cast<std::size_t>(copies));
        ASSERT_EQ(numbers.size(), names.size());
        EXPECT_EQ(towns.size(), (2500u - 833u) * static_cast<std::size_t>(copies));
        for (std::size_t at = 0; at < names.size(); ++at) {
            const std::string row = std::to_string(at % 2500 + 1);
            ASSERT_EQ(names[at], "Name " + row);
            ASSERT_EQ(numbers[at], "Nr. " + row);
        }
        EXPECT_EQ(form.text(2, FieldText::Designation), "name");
        EXPECT_EQ(form.text(3, FieldText::Designation), "ort");
        EXPECT_EQ(callsOf(calls, "endDocument").size(), 1u);
    }

    std::optional<DatabaseBlocks> blocks;
    std::function<void(long long)> progress;
};

TEST_F(DatabaseMergeTest, SqliteRowsGoThroughTheMergeInBlocks) {
    ASSERT_TRUE(makeSqliteFile("kunden.db", customerTable(2500)));
    EXPECT_EQ(merge("sqlite:kunden.db", "SELECT nr, name, ort FROM kunden ORDER BY nr", {PrintChoice::All, 0, 0, 2, 1}),
              PrintOutcome::Printed);
    expectCustomersPrinted(2);
    EXPECT_EQ(blocks->failure(), std::nullopt);
}

// Values as the record store holds them, by what the database gives.
TEST_F(DatabaseMergeTest, ValuesBecomeFieldTexts) {
    ASSERT_TRUE(makeSqliteFile("werte.db", "CREATE TABLE t (a);\n"));
    struct Case {
        std::string select;
        std::vector<std::string> fields;  // 1.. as the first record holds them
        FitReport report;
    };
    const std::string longText(300, 'x');
    const std::vector<Case> cases = {
        {"SELECT NULL, '', 42, 2.5, -0.125, 1e20", {"", "", "42", "2.5", "-0.125", "1.0e+20"}, {}},
        {"SELECT 'Müller', 'Straße', '€ 5', 'Łódź'",
         {"M\xFCller",
          "Stra\xDF"
          "e",
          "\x80 5",
          "?\xF3"
          "d?"},
         {.foreignCharacters = 1}},
        {"SELECT 'eins' || char(10) || 'zwei', 'a' || char(13) || char(10) || 'b'",
         {"eins zwei", "a b"},
         {.lineBreaks = 2}},
        {"SELECT CAST(x'41004200' AS TEXT), CAST(x'41ff42' AS TEXT)", {"A?B?", "A?B"}, {.foreignCharacters = 2}},
        {"SELECT '" + longText + "'", {std::string(254, 'x')}, {.cut = 1}},
        {"SELECT 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,NULL,''",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19"},
         {.beyondLastColumn = 1}},
    };
    for (const Case& c : cases) {
        DatabaseBlocks values("sqlite:werte.db", c.select);
        ASSERT_EQ(values.open(form), std::nullopt) << c.select;
        ASSERT_TRUE(values.loadNextBlock(records)) << c.select;
        EXPECT_EQ(records.recordCount, 1);
        for (std::size_t f = 0; f < c.fields.size(); ++f) {
            EXPECT_EQ(records.field(1, static_cast<int>(f) + 1), c.fields[f]) << c.select << " field " << f + 1;
        }
        const FitReport& report = values.report();
        EXPECT_EQ(report.beyondLastColumn, c.report.beyondLastColumn) << c.select;
        EXPECT_EQ(report.cut, c.report.cut) << c.select;
        EXPECT_EQ(report.lineBreaks, c.report.lineBreaks) << c.select;
        EXPECT_EQ(report.foreignCharacters, c.report.foreignCharacters) << c.select;
        EXPECT_FALSE(values.loadNextBlock(records));
        EXPECT_EQ(values.failure(), std::nullopt);
    }
}

TEST_F(DatabaseMergeTest, AnEmptyResultPrintsNothing) {
    ASSERT_TRUE(makeSqliteFile("kunden.db", customerTable(3)));
    EXPECT_EQ(merge("sqlite:kunden.db", "SELECT name FROM kunden WHERE nr > 3"), PrintOutcome::NotPrinted);
    EXPECT_EQ(callsOf(calls, "startDocument").size(), 0u);
}

TEST(DatabaseUrlTest, PasswordsAreNeverTakenNorShown) {
    const std::vector<std::pair<std::string, std::string>> shown = {
        {"postgresql://anna:geheim@db.example:5433/shop?sslmode=require",
         "postgresql://anna@db.example:5433/shop?sslmode=require"},
        {"postgres://anna@/shop?password=geheim&host=/run/pg", "postgres://anna@/shop?host=/run/pg"},
        {"postgresql:///shop?host=/run/pg&password=geheim", "postgresql:///shop?host=/run/pg"},
        {"sqlite:kunden.db", "sqlite:kunden.db"},
    };
    for (const auto& [url, expected] : shown) EXPECT_EQ(shownDatabase(url), expected);

    EXPECT_EQ(refusedDatabaseUrl("postgresql://anna@db.example/shop"), std::nullopt);
    EXPECT_EQ(refusedDatabaseUrl("postgresql://anna@db.example:5433/shop?"), std::nullopt);
    EXPECT_EQ(refusedDatabaseUrl("postgresql:///shop?host=/run/pg&sslmode=disable"), std::nullopt);
    EXPECT_EQ(refusedDatabaseUrl("sqlite:kunden.db"), std::nullopt);
    for (const std::string url : {"postgresql://anna:geheim@db.example/shop", "postgresql:///shop?password=geheim",
                                  "mysql://anna@db/shop", "kunden.db", "sqlite:",
                                  // libpq cannot read these, and its reason would quote the password.
                                  "postgresql://anna:geh%zzeim@db.example/shop", "postgresql://anna:geheim@[::1/shop",
                                  "postgresql:///shop?host=/run/pg&password=geh%zzeim"}) {
        const auto refused = refusedDatabaseUrl(url);
        ASSERT_TRUE(refused) << url;
        EXPECT_EQ(refused->find("geheim"), std::string::npos);
    }
}

// The merge of the command line on the whole program: what it says on
// standard error, with the database named and its own reason.
class DatabaseMergeRunTest : public ProgramTest {
protected:
    DatabaseMergeRunTest() {
        program.form.fields[1].fieldText[FieldText::PosX] = "50";
        program.form.fields[1].fieldText[FieldText::PosY] = "50";
        program.form.fields[1].fieldText[FieldText::PrintOnce] = "aus";
    }

    MailMergeResult merge(const std::string& url, const std::string& sql, bool terminal = false) {
        report.str("");
        DatabaseBlocks blocks(url, sql);
        return printMailMerge(program, blocks, {"Datenbank", shownDatabase(url), 1, {}}, report, terminal);
    }

    std::ostringstream report;
};

TEST_F(DatabaseMergeRunTest, TheDatabaseIsOnlyReadAndItsRefusalsAreSaid) {
    ASSERT_TRUE(makeSqliteFile("kunden.db", customerTable(3)));
    writeFile("kein.db", "Name;Ort\r\n");
    ASSERT_EQ(::mkfifo("pipe.db", 0600), 0);
    const std::string before = readFile("kunden.db");
    const std::string cannot = "orvanti: Die Datenbank ";
    const std::vector<std::pair<std::vector<std::string>, std::string>> refused = {
        {{"sqlite:fehlt.db", "SELECT 1"}, "sqlite:fehlt.db kann nicht gelesen werden: unable to open database file"},
        {{"sqlite:kein.db", "SELECT * FROM kunden"},
         "sqlite:kein.db kann nicht gelesen werden: file is not a database"},
        {{"sqlite:kunden.db", "SELEC name FROM kunden"},
         "sqlite:kunden.db kann nicht gelesen werden: near \"SELEC\": syntax error"},
        {{"sqlite:kunden.db", "SELECT | FROM kunden"},
         "sqlite:kunden.db kann nicht gelesen werden: near \"|\": syntax error"},
        {{"sqlite:kunden.db", "SELECT nix FROM kunden"},
         "sqlite:kunden.db kann nicht gelesen werden: no such column: nix"},
        {{"sqlite:kunden.db", "DELETE FROM kunden"},
         "sqlite:kunden.db kann nicht gelesen werden: Die Anweisung würde die Datenbank ändern."},
        {{"sqlite:kunden.db", "SELECT 1; DELETE FROM kunden"},
         "sqlite:kunden.db kann nicht gelesen werden: Die Abfrage enthält mehr als eine Anweisung."},
        {{"sqlite:kunden.db", "CREATE TABLE neu (a)"},
         "sqlite:kunden.db kann nicht gelesen werden: Die Anweisung würde die Datenbank ändern."},
        // Opening a pipe would wait for a writer.
        {{"sqlite:pipe.db", "SELECT 1"},
         "sqlite:pipe.db kann nicht gelesen werden: Das ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe "
         "oder ein Socket."},
        {{"sqlite:.", "SELECT 1"}, "sqlite:. kann nicht gelesen werden: Unter diesem Namen gibt es einen Ordner."},
        // A file's name, though SQLite may read "file:" as a URI.
        {{"sqlite:file:kunden.db?mode=ro", "SELECT 1"},
         "sqlite:file:kunden.db?mode=ro kann nicht gelesen werden: unable to open database file"},
    };
    for (const auto& [arguments, message] : refused) {
        const MailMergeResult result = merge(arguments[0], arguments[1]);
        EXPECT_EQ(result.outcome, PrintOutcome::NotPrinted) << arguments[1];
        EXPECT_FALSE(result.sourceRead) << arguments[1];
        EXPECT_EQ(report.str(), cannot + message + "\n");
    }
    EXPECT_FALSE(std::filesystem::exists("fehlt.db"));
    EXPECT_EQ(readFile("kunden.db"), before);
    EXPECT_TRUE(callsOf(deviceLog, "startDocument").empty());

    // A column beyond the 19th is counted, the rest printed.
    const MailMergeResult wide = merge("sqlite:kunden.db",
                                       "SELECT name,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,"
                                       "'zu weit' FROM kunden");
    EXPECT_EQ(wide.outcome, PrintOutcome::Printed);
    EXPECT_TRUE(wide.sourceRead);
    EXPECT_EQ(report.str(), cp1252ToUtf8(u8"orvanti: Nicht alles aus der Datenbank sqlite:kunden.db passte in die "
                                         u8"Felder:\n3 Werte nach Spalte 19: weggelassen\n"_cp1252));

    // A comment after the statement is no second one.
    EXPECT_EQ(merge("sqlite:kunden.db", "SELECT name FROM kunden; -- alle\n;").outcome, PrintOutcome::Printed);

    // On a terminal the rows done, whose total the query tells only at its end.
    EXPECT_EQ(merge("sqlite:kunden.db", "SELECT name FROM kunden", true).outcome, PrintOutcome::Printed);
    EXPECT_TRUE(report.str().ends_with("\rorvanti: 3 Zeilen\n")) << report.str();
}

// A program of the shop's writes while the merge starts: the merge waits
// for the write's end instead of failing on the lock.
TEST_F(DatabaseMergeRunTest, AWriteInProgressIsWaitedFor) {
    ASSERT_TRUE(makeSqliteFile("kunden.db", customerTable(3)));
    writeFile("write.sql",
              "BEGIN EXCLUSIVE;\nINSERT INTO kunden (nr, name) VALUES (4, 'Name 4');\n"
              ".shell touch locked\n.shell sleep 1\nCOMMIT;\n.shell touch written\n");
    ASSERT_EQ(std::system("sqlite3 kunden.db <write.sql >/dev/null 2>&1 &"), 0);
    while (!std::filesystem::exists("locked")) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const MailMergeResult result = merge("sqlite:kunden.db", "SELECT name FROM kunden");
    EXPECT_EQ(result.outcome, PrintOutcome::Printed) << report.str();
    while (!std::filesystem::exists("written")) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// The PostgreSQL cases on a server of the test's own.
class PostgresMergeTest : public DatabaseMergeTest {
protected:
    void SetUp() override {
        if (!server.running()) GTEST_SKIP() << server.reason();
        ASSERT_TRUE(
            server.sql("CREATE TABLE kunden (nr integer, name text, ort text, betrag numeric(8,2));\n"
                       "INSERT INTO kunden SELECT i, 'Name ' || i, "
                       "CASE i % 3 WHEN 0 THEN NULL ELSE 'Köln ' || i END, i / 4.0 "
                       "FROM generate_series(1, 2500) AS i;\n"));
    }

    PostgresServer server;
};

TEST_F(PostgresMergeTest, RowsGoThroughTheMergeInBlocks) {
    EXPECT_EQ(
        merge(server.url(), "SELECT nr, name, ort, betrag FROM kunden ORDER BY nr", {PrintChoice::All, 0, 0, 2, 1}),
        PrintOutcome::Printed);
    expectCustomersPrinted(2);
    EXPECT_EQ(form.text(4, FieldText::Designation), "betrag");

    // Numbers as the server writes them.
    DatabaseBlocks values(server.url(), "SELECT betrag, nr, 2.5::float8, NULL FROM kunden WHERE nr = 3");
    ASSERT_EQ(values.open(form), std::nullopt);
    ASSERT_TRUE(values.loadNextBlock(records));
    EXPECT_EQ(records.field(1, 1), "0.75");
    EXPECT_EQ(records.field(1, 2), "3");
    EXPECT_EQ(records.field(1, 3), "2.5");
    EXPECT_EQ(records.field(1, 4), "");
}

// A failed connection, a refused query and a write: the server's reasons,
// and nothing written.
TEST_F(PostgresMergeTest, RefusalsAreTheServersOwn) {
    // Where the server, as another user, may write.
    const std::filesystem::path copied =
        std::filesystem::temp_directory_path() / ("orvanti-kopie-" + std::to_string(::getpid()));
    ASSERT_TRUE(
        server.sql("CREATE PROCEDURE umgehen(INOUT n integer) LANGUAGE plpgsql AS $$ BEGIN "
                   "PERFORM set_config('default_transaction_read_only', 'off', false); COMMIT; "
                   "INSERT INTO kunden (nr) VALUES (0); END $$;\n"));
    struct Case {
        std::string url;
        std::string sql;
        std::string reason;  // a part of the reason
    };
    const std::vector<Case> cases = {
        {server.url("fehlt"), "SELECT 1", "database \"fehlt\" does not exist"},
        {"postgresql://orvanti@/postgres?host=/nonexistent/orvanti", "SELECT 1", "No such file or directory"},
        {server.url(), "SELEC 1", "syntax error at or near \"SELEC\""},
        {server.url(), "SELECT nix FROM kunden", "column \"nix\" does not exist"},
        {server.url(), "DELETE FROM kunden RETURNING nr", "read-only transaction"},
        {server.url(), "WITH weg AS (DELETE FROM kunden RETURNING nr) SELECT nr FROM weg", "read-only transaction"},
        {server.url(), "SELECT 1; SELECT 2", "cannot insert multiple commands"},
        // A procedure that ends the read-only transaction and writes in the next.
        {server.url(), "CALL umgehen(1)", "invalid transaction termination"},
        // A statement without rows does not run: this one would write a file of the server's.
        {server.url(), "COPY kunden TO '" + copied.string() + "'", "Die Anweisung gibt keine Zeilen."},
        {server.url(), "DO $$ BEGIN INSERT INTO kunden (nr) VALUES (0); END $$", "Die Anweisung gibt keine Zeilen."},
        {server.url() + "&options=-csearch_path%3Dnirgends", "SELECT name FROM kunden", "\"kunden\" does not exist"},
    };
    for (const Case& c : cases) {
        DatabaseBlocks refused(c.url, c.sql);
        const auto failure = refused.open(form);
        ASSERT_TRUE(failure) << c.sql;
        EXPECT_NE(failure->find(c.reason), std::string::npos) << *failure;
    }
    EXPECT_FALSE(std::filesystem::exists(copied));
    std::filesystem::remove(copied);
    DatabaseBlocks count(server.url(), "SELECT count(*) FROM kunden");
    ASSERT_EQ(count.open(form), std::nullopt);
    ASSERT_TRUE(count.loadNextBlock(records));
    EXPECT_EQ(records.field(1, 1), "2500");
}

// The server goes away after the first labels: the run ends there with
// the server's reason, and no document is finished.
TEST_F(PostgresMergeTest, AServerStoppedInTheMiddleEndsTheRun) {
    progress = [this](long long labels) {
        if (labels >= 1500) server.stop();
    };
    EXPECT_EQ(merge(server.url(), "SELECT i, 'Name ' || i FROM generate_series(1, 1000000) AS i"),
              PrintOutcome::NotPrinted);
    ASSERT_TRUE(blocks->failure());
    EXPECT_NE(blocks->failure()->find("terminat"), std::string::npos) << *blocks->failure();
    EXPECT_EQ(blocks->failure()->find('\t'), std::string::npos) << *blocks->failure();
    EXPECT_EQ(callsOf(calls, "startDocument").size(), 1u);
    EXPECT_EQ(callsOf(calls, "endDocument").size(), 0u);
    EXPECT_LT(printedWith(drawnTexts(), "Name ").size(), 1000000u);
}

}  // namespace
}  // namespace orv::testing
