/*
 * Registers one test for each Lua file named in the whitespace-separated SCRIPT_TESTS. This
 * happens during static initialization, before `main` runs the tests. Each test boots the
 * application, runs its file and then the cases which that file declared.
 */
#include "LuaWarps/ScriptHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

/// The cases of one Lua file.
class Script : public testing::Test {
public:
    explicit Script(std::string file) : file(std::move(file)) {}

    void TestBody() override {
        Testing::StartApplication().DoFile(file);
        Testing::RunCases();
    }

private:
    std::string file;
};

const bool registered = [] {
    std::istringstream files(SCRIPT_TESTS);
    for (std::string file; files >> file;) {
        // For example, "net/SocketTest.lua" becomes the test name "net_Socket".
        std::string name = file.substr(0, file.rfind("Test.lua"));
        std::ranges::replace(name, '/', '_');
        testing::RegisterTest("Script", name.c_str(), nullptr, nullptr, file.c_str(), 1,
                              [file]() -> Script* { return new Script(file); });
    }
    return true;
}();

} // namespace
