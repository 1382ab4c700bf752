#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/posix_file_system.h"
#include "temporary_folder.h"
#include "text/cp1252_literal.h"

namespace orv::testing {
namespace {

namespace fs = std::filesystem;

class PosixFileSystemTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    PosixFileSystem files;
};

TEST_F(PosixFileSystemTest, FindsAPathWhateverTheCaseOfItsPartsButNeverAFolder) {
    fs::create_directory("sub");
    fs::create_directory("ordner.frm");
    for (const char* name : {"kunden.frm", "A.TXT", "a.txt", "sub/Bild.BMP", "M\xC3\xBCller.FRM"}) writeFile(name, "x");
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"KUNDEN.FRM", "kunden.frm"},
        {"A.TXT", "A.TXT"},  // the exact name first
        {"a.Txt", "A.TXT"},  // else the first in byte order
        {"sub/bild.bmp", "sub/Bild.BMP"},
        {(folder.path() / "Kunden.Frm").string(), (folder.path() / "kunden.frm").string()},
        {cp1252(u8"MÜLLER.frm"), cp1252(u8"Müller.FRM")},
        {"ORDNER.FRM", std::nullopt},
        {"fehlt.frm", std::nullopt},
        {"SUB/bild.bmp", "sub/Bild.BMP"},  // every part of the path ignores case
        {"sub\\BILD.bmp", "sub/Bild.BMP"},  // a backslash separates parts
        {"SUB\\ordner.frm", std::nullopt},
        {"kunden.frm/x", std::nullopt},  // a file is no folder on the way
        {(folder.path() / "SUB\\BILD.BMP").string(), (folder.path() / "sub/Bild.BMP").string()},
    };
    for (const auto& [asked, found] : cases) EXPECT_EQ(files.findIgnoringCase(asked), found) << asked;
    EXPECT_TRUE(files.exists("kunden.frm"));
    EXPECT_FALSE(files.exists("ordner.frm"));
    EXPECT_FALSE(files.exists("Kunden.frm"));
}

TEST_F(PosixFileSystemTest, ReplacingKeepsThePermissionsAndLeavesNoTemporaryFile) {
    writeFile("alt.dat", "alt");
    ::chmod("alt.dat", 0640);
    EXPECT_EQ(files.replaceFile("alt.dat", "neu"), std::nullopt);
    EXPECT_EQ(files.replaceFile("neu.dat", "erst"), std::nullopt);
    EXPECT_EQ(readFile("alt.dat"), "neu");
    EXPECT_EQ(fs::status("alt.dat").permissions(), fs::perms(0640));
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(fs::status("neu.dat").permissions(), fs::perms(0666 & ~mask));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);

    fs::create_directory("ordner.dat");
    EXPECT_EQ(files.replaceFile("ordner.dat", "x"), cp1252(u8"Unter diesem Namen gibt es einen Ordner."));
    EXPECT_EQ(files.replaceFile("fehlt/neu.dat", "x"), "Der Ordner oder die Datei existiert nicht.");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 3);
}

TEST_F(PosixFileSystemTest, ReadsWholeFilesAndAppendsToThem) {
    EXPECT_EQ(files.appendToFile("journal.jou", "eins\r\n"), std::nullopt);
    EXPECT_EQ(files.appendToFile("journal.jou", "zwei\r\n"), std::nullopt);
    const FileContent read = files.readAll("journal.jou");
    EXPECT_EQ(read.content, "eins\r\nzwei\r\n");

    const FileContent missing = files.readAll("fehlt.jou");
    EXPECT_EQ(missing.content, std::nullopt);
    EXPECT_EQ(missing.failure, "Der Ordner oder die Datei existiert nicht.");
    EXPECT_EQ(files.currentDirectory(), folder.path().string());
}

TEST_F(PosixFileSystemTest, ReadsAFilePieceByPiece) {
    ASSERT_EQ(files.replaceFile("adressen.csv", "0123456789"), std::nullopt);
    EXPECT_EQ(files.readPart("adressen.csv", 0, 4).content, "0123");
    EXPECT_EQ(files.readPart("adressen.csv", 8, 4).content, "89");
    EXPECT_EQ(files.readPart("adressen.csv", 10, 4).content, "");
    EXPECT_EQ(files.readPart("adressen.csv", 99, 4).content, "");
    EXPECT_EQ(files.readPart("fehlt.csv", 0, 4).failure, "Der Ordner oder die Datei existiert nicht.");
    ASSERT_EQ(::mkfifo("rohr.csv", 0600), 0);
    EXPECT_EQ(files.readPart("rohr.csv", 0, 4).content, std::nullopt);  // neither waits nor reads
}

}  // namespace
}  // namespace orv::testing
