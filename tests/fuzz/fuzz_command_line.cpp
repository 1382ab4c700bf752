// A command line of any bytes, its arguments split at NUL bytes: it is
// taken or refused with a reason, and what it asks for stays in its bounds.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_target.h"
#include "shell/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\0');
        arguments.emplace_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    const orv::ParsedCommandLine parsed = orv::parseCommandLine(arguments);
    if (!parsed.commandLine) {
        if (parsed.error.empty()) std::abort();  // refused without a reason
        return 0;
    }
    const orv::CommandLine& line = *parsed.commandLine;
    if (line.copies < 1 || line.copies > orv::MostCopies) std::abort();
    if (line.dpi < orv::LeastDpi || line.dpi > orv::MostDpi) std::abort();
    return 0;
}
