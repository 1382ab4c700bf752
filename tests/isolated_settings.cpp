#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

// The unit tests keep what the program remembers in a settings folder of
// their own run, never in the user's.

namespace {

class IsolatedSettings : public ::testing::Environment {
public:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvanti-settings-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        ::setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::filesystem::path folder_;
};

[[maybe_unused]] const ::testing::Environment* const isolatedSettings =
    ::testing::AddGlobalTestEnvironment(new IsolatedSettings);

}  // namespace
