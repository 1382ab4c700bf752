/*
 * Parses the command line and starts the run its mode asks for, with the outcome as the exit
 * status. Help, version and the sheet listing only write text and return; an unattended run gets a
 * platform, and an interactive one also a Program that handles events until it ends.
 */
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "platform/language_choice.h"
#include "platform/platform_factory.h"
#include "platform/posix_file_system.h"
#include "shell/command_line.h"
#include "shell/program.h"
#include "shell/sheet_listing.h"
#include "shell/unattended_run.h"
#include "text/terminal_text.h"
#include "text/translate.h"

int main(int argc, char** argv) {
    orv::chooseLanguage();
    const orv::ParsedCommandLine parsed = orv::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.commandLine) {
        std::cerr << "orvanti: " << orv::forTerminal(parsed.error) << "\n" << orv::commandLineUsage();
        return 2;
    }
    for (const std::string& warning : parsed.warnings) {
        std::cerr << orv::trUtf8(u8"orvanti: Warnung: ") << orv::forTerminal(warning) << "\n";
    }
    const orv::RunMode mode = parsed.commandLine->mode;
    if (mode == orv::RunMode::Help) {
        std::cout << orv::commandLineUsage();
        // The flush brings out a failed write, such as to a full disk, as status 1.
        return std::cout.flush() ? 0 : 1;
    }
    if (mode == orv::RunMode::Version) {
        std::cout << orv::versionText();
        return std::cout.flush() ? 0 : 1;
    }
    // The listing of label sheets needs no platform at all.
    if (mode == orv::RunMode::Sheets) {
        orv::PosixFileSystem files;
        orv::SheetCatalogue catalogue(files, orv::sheetCatalogueFolder());
        const int status = orv::listSheets(catalogue, parsed.commandLine->sheetsText, std::cout, std::cerr);
        return std::cout.flush() ? status : 1;
    }
    const bool unattended = mode != orv::RunMode::Interactive;
    // A run without a user needs no display.
    if (unattended) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt gets the program name alone, so that it does not read the program's own options.
    // QT_QPA_PLATFORM is set before this because Qt reads it when its application object is made;
    // the 0 in setenv keeps a value already there.
    int qtArgc = 1;
    auto platform = orv::createPlatform(qtArgc, argv);
    if (unattended) return orv::runUnattended(*parsed.commandLine, *platform);
    orv::Program program(platform->services());
    program.startUp();
    return program.run();
}
