#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
        {u8"MÜLLER.frm"_cp1252, u8"Müller.FRM"_cp1252},
        {"ORDNER.FRM", std::nullopt},
        {"fehlt.frm", std::nullopt},
        {"SUB/bild.bmp", "sub/Bild.BMP"},   // every part of the path ignores case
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
    EXPECT_EQ(files.replaceFile("ordner.dat", "x"), u8"Unter diesem Namen gibt es einen Ordner."_cp1252);
    EXPECT_EQ(files.replaceFile("fehlt/neu.dat", "x"), "Der Ordner oder die Datei existiert nicht.");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 3);
}

TEST_F(PosixFileSystemTest, ReadsWholeFilesAndAppendsToThem) {
    EXPECT_EQ(files.appendToFile("journal.jou", "eins\r\n"), std::nullopt);
    EXPECT_EQ(files.appendToFile("journal.jou", "zwei\r\n"), std::nullopt);
    const FileContent read = files.readAll("journal.jou", 12);
    EXPECT_EQ(read.content, "eins\r\nzwei\r\n");

    const FileContent missing = files.readAll("fehlt.jou", 12);
    EXPECT_EQ(missing.content, std::nullopt);
    EXPECT_EQ(missing.failure, "Der Ordner oder die Datei existiert nicht.");
    EXPECT_EQ(files.currentDirectory(), folder.path().string());
}

// A journal cut or edited elsewhere may lack its last line end: the next
// entry still starts on a line of its own.
TEST_F(PosixFileSystemTest, AnAppendStartsOnALineOfItsOwn) {
    writeFile("lager.jou", " Kunde\r\n01.12.26 1 Alt je 1 auf Konto Kasse");
    EXPECT_EQ(files.appendToFile("lager.jou", " Kunde\r\nneu\r\n"), std::nullopt);
    EXPECT_EQ(readFile("lager.jou"), " Kunde\r\n01.12.26 1 Alt je 1 auf Konto Kasse\r\n Kunde\r\nneu\r\n");
}

TEST_F(PosixFileSystemTest, ReadsAFilePieceByPiece) {
    ASSERT_EQ(files.replaceFile("adressen.csv", "0123456789"), std::nullopt);
    EXPECT_EQ(files.readPart("adressen.csv", 0, 4).content, "0123");
    EXPECT_EQ(files.readPart("adressen.csv", 8, 4).content, "89");
    EXPECT_EQ(files.readPart("adressen.csv", 10, 4).content, "");
    EXPECT_EQ(files.readPart("adressen.csv", 99, 4).content, "");
    EXPECT_EQ(files.readPart("fehlt.csv", 0, 4).failure, "Der Ordner oder die Datei existiert nicht.");
    ASSERT_EQ(::mkfifo("rohr.csv", 0600), 0);
    EXPECT_EQ(files.readPart("rohr.csv", 0, 4).content, std::nullopt);   // neither waits nor reads
    EXPECT_EQ(files.readPart("/dev/zero", 0, 4).content, std::nullopt);  // would never end
}

// A save to a device neither writes into it nor puts a file in its place.
TEST_F(PosixFileSystemTest, ADeviceOrPipeIsNotReplacedByAFile) {
    ASSERT_EQ(::mkfifo("rohr.dat", 0600), 0);
    const std::string notRegular =
        cp1252(u8"Das ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket.");
    EXPECT_EQ(files.replaceFile("/dev/full", "x"), notRegular);
    EXPECT_EQ(files.replaceFile("rohr.dat", "x"), notRegular);
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    EXPECT_TRUE(fs::is_fifo("rohr.dat"));
}

std::size_t entriesIn(const fs::path& path) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(path), fs::directory_iterator()));
}

TEST_F(PosixFileSystemTest, ASaveThroughASymbolicLinkReplacesTheFileItLeadsTo) {
    fs::create_directory("echt");
    writeFile("echt/kunden.dat", "alt");
    ::chmod("echt/kunden.dat", 0640);
    fs::create_symlink("echt/kunden.dat", "kunden.dat");
    fs::create_symlink("kunden.dat", "zweite.dat");  // a link to the link
    fs::create_symlink("echt/neu.dat", "neu.dat");   // leading nowhere yet

    EXPECT_EQ(files.replaceFile("zweite.dat", "neu"), std::nullopt);
    EXPECT_EQ(files.replaceFile("neu.dat", "erst"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink("kunden.dat"));
    EXPECT_TRUE(fs::is_symlink("zweite.dat"));
    EXPECT_TRUE(fs::is_symlink("neu.dat"));
    EXPECT_EQ(readFile("echt/kunden.dat"), "neu");
    EXPECT_EQ(readFile("echt/neu.dat"), "erst");
    EXPECT_EQ(fs::status("echt/kunden.dat").permissions(), fs::perms(0640));
    EXPECT_EQ(entriesIn("echt"), 2u);
    EXPECT_EQ(entriesIn(folder.path()), 4u);
}

TEST_F(PosixFileSystemTest, AFileOfTheLongestNameCanBeReplaced) {
    const std::string name = std::string(251, 'k') + ".dat";
    writeFile(name, "alt");
    EXPECT_EQ(files.replaceFile(name, "neu"), std::nullopt);
    EXPECT_EQ(readFile(name), "neu");
    EXPECT_EQ(entriesIn(folder.path()), 1u);
}

TEST_F(PosixFileSystemTest, AFileMarkedReadOnlyIsNotReplaced) {
    writeFile("fest.dat", "alt");
    ::chmod("fest.dat", 0444);
    fs::create_symlink("fest.dat", "verweis.dat");
    for (const char* name : {"fest.dat", "verweis.dat"}) {
        EXPECT_EQ(files.replaceFile(name, "neu"), u8"Die Datei ist schreibgeschützt."_cp1252) << name;
    }
    EXPECT_EQ(readFile("fest.dat"), "alt");
    EXPECT_EQ(entriesIn(folder.path()), 2u);
}

// In a writable folder the rename would replace a file that another user
// owns and this one may not write.
TEST_F(PosixFileSystemTest, AFileTheUserMayNotWriteIsNotReplaced) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    constexpr uid_t Nobody = 65534;
    ::chmod(folder.path().c_str(), 0777);
    writeFile("fremd.dat", "alt");
    ::chmod("fremd.dat", 0644);
    const pid_t child = ::fork();
    if (child == 0) {
        PosixFileSystem own;
        const bool refused = ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0 &&
                             own.replaceFile("fremd.dat", "neu") == u8"Die Datei ist schreibgeschützt."_cp1252;
        ::_exit(refused ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(readFile("fremd.dat"), "alt");
    EXPECT_EQ(entriesIn(folder.path()), 1u);
}

TEST_F(PosixFileSystemTest, ASaveRemovesTheTemporariesOfDeadSavesOfTheSameFileOnly) {
    // The user's own hidden files of a similar name are no temporaries.
    const char* left[] = {".kunden.dat.orvanti-zz", ".ander.dat.orvanti-AbC123", "kunden.dat.orvanti-AbC123",
                          ".kunden.dat.backup", ".kunden.dat.221226"};
    for (const char* name : left) writeFile(name, "Rest");
    writeFile(".kunden.dat.orvanti-AbC123", "Rest");
    writeFile(".kunden.dat.orvanti-Lebt42", "in Arbeit");
    // A save still under way holds the lock on its temporary file.
    const int working = ::open(".kunden.dat.orvanti-Lebt42", O_RDONLY);
    ASSERT_EQ(::flock(working, LOCK_EX), 0);

    EXPECT_EQ(files.replaceFile("kunden.dat", "neu"), std::nullopt);
    EXPECT_FALSE(fs::exists(".kunden.dat.orvanti-AbC123"));
    for (const char* name : left) EXPECT_TRUE(fs::exists(name)) << name;
    EXPECT_TRUE(fs::exists(".kunden.dat.orvanti-Lebt42"));
    ::close(working);
}

// A replacement that does not get to its end (a full disk, a print
// cancelled or killed) still clears what killed ones left of its target.
TEST_F(PosixFileSystemTest, AReplacementThatIsGivenUpRemovesTheTemporariesOfDeadOnes) {
    writeFile(".o.pdf.orvanti-AbC123", "Rest");
    {
        FileReplacement givenUp("o.pdf");
        givenUp.write("%PDF");
        EXPECT_FALSE(fs::exists(".o.pdf.orvanti-AbC123"));
    }
    EXPECT_EQ(entriesIn(folder.path()), 0u);
}

TEST_F(PosixFileSystemTest, AnAppendTakesOnlyARegularFileAndNeverWaitsForAReader) {
    ASSERT_EQ(::mkfifo("pipe.jou", 0600), 0);
    fs::create_directory("ordner.jou");
    for (const char* name : {"pipe.jou", "ordner.jou", "/dev/null"}) {
        EXPECT_NE(files.appendToFile(name, "Eintrag\r\n"), std::nullopt) << name;
    }
    EXPECT_EQ(files.appendToFile("neu.jou", "Eintrag"), std::nullopt);
    EXPECT_EQ(readFile("neu.jou"), "Eintrag");
}

// Standard output into a pipe, as /dev/stdout is in a shell pipeline: its
// links end in a pipe without a folder, which is said as what it is.
TEST_F(PosixFileSystemTest, APipeBehindLinksIsNotReplaced) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const std::string named = "/proc/self/fd/" + std::to_string(ends[1]);
    EXPECT_EQ(files.replaceFile(named, "neu"),
              u8"Das ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket."_cp1252);
    ::close(ends[0]);
    ::close(ends[1]);
}

// Runs the check in a child process whose files may grow to limit bytes;
// true when it ran to its end and the check held.
bool holdsUnderSizeLimit(rlim_t limit, const std::function<bool(PosixFileSystem&)>& check) {
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit small{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &small);
        PosixFileSystem own;
        ::_exit(check(own) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(PosixFileSystemTest, AFileSizeLimitIsReportedLikeAFullDiskAndAnAppendLeavesNoPart) {
    writeFile("kunden.dat", "alt");
    writeFile("lager.jou", std::string(900, 'j'));
    EXPECT_TRUE(holdsUnderSizeLimit(1000, [](PosixFileSystem& own) {
        // A replacement written in parts fails at the part beyond the
        // limit and says so when it is committed.
        FileReplacement parts("kunden.dat");
        for (int part = 0; part < 10; ++part) parts.write(std::string(300, 'x'));
        return own.replaceFile("kunden.dat", std::string(5000, 'x')) == u8"Die Datei wird zu groß."_cp1252 &&
               own.appendToFile("lager.jou", std::string(500, 'k')) == u8"Die Datei wird zu groß."_cp1252 &&
               parts.commit() == u8"Die Datei wird zu groß."_cp1252;
    }));
    EXPECT_EQ(readFile("kunden.dat"), "alt");
    EXPECT_EQ(readFile("lager.jou"), std::string(900, 'j'));
    EXPECT_EQ(entriesIn(folder.path()), 2u);
}

TEST_F(PosixFileSystemTest, AReplacementInPartsTakesThePlaceOfItsTargetOnlyWhenCommitted) {
    writeFile("kunden.dat", "alt");
    {
        FileReplacement givenUp("kunden.dat");
        givenUp.write("ne");
        givenUp.write("u");
        EXPECT_EQ(readFile("kunden.dat"), "alt");
    }
    EXPECT_EQ(readFile("kunden.dat"), "alt");
    EXPECT_EQ(entriesIn(folder.path()), 1u);
    FileReplacement parts("kunden.dat");
    parts.write("ne");
    parts.write("u");
    EXPECT_EQ(parts.commit(), std::nullopt);
    EXPECT_EQ(readFile("kunden.dat"), "neu");
    EXPECT_EQ(entriesIn(folder.path()), 1u);
}

// A run ended by Ctrl-C, kill or a closed terminal while it writes its
// output leaves no temporary beside the target, and ends by that signal.
TEST_F(PosixFileSystemTest, ASignalThatEndsTheProgramRemovesTheTemporaryOfAReplacement) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // A signal the tests were started to ignore (SIGINT of a background
        // job) stays ignored, as it does for the program.
        struct sigaction current {};
        ASSERT_EQ(::sigaction(signal, nullptr, &current), 0);
        if (current.sa_handler == SIG_IGN) continue;
        const pid_t child = ::fork();
        if (child == 0) {
            FileReplacement output("ausgabe.pdf");
            output.write("%PDF-1.4");
            ::raise(signal);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal << ": status " << status;
        EXPECT_EQ(entriesIn(folder.path()), 0u) << signal;
    }
}

TEST_F(PosixFileSystemTest, TheIdentityOfAFileChangesWithEveryReplacement) {
    EXPECT_EQ(files.identityOf("kunden.dat"), std::nullopt);
    ASSERT_EQ(files.replaceFile("kunden.dat", "eins"), std::nullopt);
    const std::optional<FileIdentity> first = files.identityOf("kunden.dat");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size, 4u);
    EXPECT_EQ(files.identityOf("kunden.dat"), first);
    ASSERT_EQ(files.replaceFile("kunden.dat", "zwei"), std::nullopt);
    EXPECT_NE(files.identityOf("kunden.dat"), first);
}

// None of these may block or fill the memory: each is refused with its reason.
TEST_F(PosixFileSystemTest, ReadsOnlyRegularFilesUpToTheirLimit) {
    ASSERT_EQ(::mkfifo("pipe.dat", 0600), 0);
    fs::create_directory("ordner.dat");
    writeFile("gross.dat", std::string(101, 'x'));
    writeFile("genau.dat", std::string(100, 'x'));
    const std::string notRegular =
        u8"Das ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket."_cp1252;
    const std::string tooLarge =
        u8"Die Datei ist größer als 100 Bytes; so große Dateien liest das Programm nicht."_cp1252;
    struct Case {
        const char* path;
        std::optional<std::string> content;
        std::string failure;
        bool tooLarge;
    };
    const Case cases[] = {
        {"genau.dat", std::string(100, 'x'), "", false},
        {"gross.dat", std::nullopt, tooLarge, true},
        {"/dev/zero", std::nullopt, notRegular, false},
        {"pipe.dat", std::nullopt, notRegular, false},
        {"ordner.dat", std::nullopt, u8"Unter diesem Namen gibt es einen Ordner."_cp1252, false},
    };
    for (const Case& c : cases) {
        const FileContent read = files.readAll(c.path, 100);
        EXPECT_EQ(read.content, c.content) << c.path;
        EXPECT_EQ(read.failure, c.failure) << c.path;
        EXPECT_EQ(read.tooLarge, c.tooLarge) << c.path;
    }
}

// The settings file is read as a regular file only: a pipe in its place
// does not block the start of a directory reading.
TEST_F(PosixFileSystemTest, DriveFoldersComeFromARegularSettingsFile) {
    const std::string previous = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    ::setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
    ::unsetenv("ORVANTI_DRIVE_A");
    fs::create_directory("orvanti");
    writeFile("orvanti/orvanti.conf", "[screen]\r\nA=/falsch\r\n[drives]\r\nA=/media/diskette\r\n");
    EXPECT_EQ(files.driveFolder('A'), "/media/diskette");
    EXPECT_EQ(files.driveFolder('B'), std::nullopt);
    fs::remove("orvanti/orvanti.conf");
    ASSERT_EQ(::mkfifo("orvanti/orvanti.conf", 0600), 0);
    EXPECT_EQ(files.driveFolder('A'), std::nullopt);
    if (previous.empty()) {
        ::unsetenv("XDG_CONFIG_HOME");
    } else {
        ::setenv("XDG_CONFIG_HOME", previous.c_str(), 1);
    }
}

// Programs that keep settings at the same moment each read the whole file
// and write it back: none may drop what another wrote in between.
TEST_F(PosixFileSystemTest, SettingsKeptAtTheSameMomentAreAllKept) {
    const OwnSettings settings(folder.path() / "config");
    constexpr int Programs = 8;
    constexpr int KeysEach = 10;
    std::vector<pid_t> children;
    for (int program = 0; program < Programs; ++program) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PosixFileSystem own;
            bool stored = true;
            for (int key = 0; key < KeysEach; ++key) {
                const std::string name = "/formulare/" + std::to_string(program) + "-" + std::to_string(key) + ".frm";
                stored = !own.storeSetting("part-used sheets", name, "3x8;5") && stored;
            }
            ::_exit(stored ? 0 : 1);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    int kept = 0;
    for (int program = 0; program < Programs; ++program) {
        for (int key = 0; key < KeysEach; ++key) {
            const std::string name = "/formulare/" + std::to_string(program) + "-" + std::to_string(key) + ".frm";
            kept += files.setting("part-used sheets", name) == "3x8;5" ? 1 : 0;
        }
    }
    EXPECT_EQ(kept, Programs * KeysEach);
}

}  // namespace
}  // namespace orv::testing
