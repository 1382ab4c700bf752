#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/posix_file_system.h"
#include "temporary_folder.h"

namespace orv::testing {
namespace {

// A data file of 1000 records of 20 lines, every line naming its version.
std::string dataFile(char version) {
    std::string content = "Version 1.1\r\n\r\n\r\n\r\n\r\n";
    for (int line = 0; line < 1000 * 20; ++line) content += std::string(40, version) + "\r\n";
    return content;
}

// A process killed at any moment of a save leaves the old file or the new
// one, whole, and never a mixture or a stump.
TEST(SaveInterruptedTest, AKilledSaveLeavesAWholeFile) {
    TemporaryFolder folder;
    const std::string first = dataFile('A');
    const std::string second = dataFile('B');
    PosixFileSystem files;
    ASSERT_FALSE(files.replaceFile("kunden.dat", first));
    for (int round = 0; round < 25; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            PosixFileSystem own;
            // Saves until killed; only what the kill leaves counts.
            for (int k = 0;; ++k) static_cast<void>(own.replaceFile("kunden.dat", k % 2 ? first : second));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 1700 * round));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        const std::string left = readFile("kunden.dat");
        EXPECT_TRUE(left == first || left == second) << "round " << round << ": " << left.size() << " bytes";
    }
}

}  // namespace
}  // namespace orv::testing
