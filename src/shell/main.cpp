#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "platform/platform_factory.h"
#include "shell/command_line.h"
#include "shell/program.h"
#include "shell/unattended_run.h"

int main(int argc, char** argv) {
    const orv::ParsedCommandLine parsed = orv::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.commandLine) {
        std::cerr << "orvanti: " << parsed.error << "\n" << orv::CommandLineUsage;
        return 2;
    }
    const bool unattended = parsed.commandLine->mode != orv::RunMode::Interactive;
    // A run without a user needs no display.
    if (unattended) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qtArgc = 1;
    auto platform = orv::createPlatform(qtArgc, argv);
    if (unattended) return orv::runUnattended(*parsed.commandLine, *platform);
    orv::Program program(platform->services());
    program.startUp();
    return program.run();
}
