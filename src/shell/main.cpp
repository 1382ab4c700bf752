#include "platform/platform_factory.h"
#include "shell/program.h"

int main(int argc, char** argv) {
    auto platform = orv::createPlatform(argc, argv);
    orv::Program program(platform->services());
    program.startUp();
    return program.run();
}
