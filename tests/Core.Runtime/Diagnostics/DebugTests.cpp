/*
 * Checks which log calls the debug console stores, in what form and how many, and that shutting
 * down the loop empties it.
 */
#include "Core.Runtime/Diagnostics/Debug.h"
#include "Engine/Scene/Loop.h"

#include <gmock/gmock.h>

namespace {

using namespace Core::Unity;
using testing::ContainsRegex;

TEST(DebugConsole, MasksDecideWhatIsStored) {
    const auto& lines = Debug::GetConsole().lines;
    // Not stored, because it comes before GetInstance.
    Debug::LogWarning("before the instance");
    Debug::GetInstance();
    Debug::Log("normal", LogLevel::Normal);
    Debug::Log("it's important", LogLevel::Important);
    // Nothing switches off plain logs, but the error after it is still stored, with its apostrophe
    // turned into a backtick.
    Debug::GetConsole().logType = LogLevel::Nothing;
    Debug::Log("switched off");
    Debug::LogError("it's broken");

    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0].logText, ContainsRegex(R"(^..:..:..\([0-9]{3}\): it's important$)"));
    EXPECT_THAT(lines[1].logText, ContainsRegex("^it`s broken\n\n 客户端时间：[0-9]{4}-..-.. "));
    EXPECT_EQ(Debug::GetConsole().unSeeError, 1);
    EXPECT_TRUE(Debug::GetConsole().bShowGUI);
}

TEST(DebugConsole, HoldsTheLast301LinesUntilQuit) {
    const auto& console = Debug::GetConsole();
    Debug::GetInstance();
    for (int i = 1; i <= 302; ++i) {
        Debug::Log(std::to_string(i));
    }
    // 302 lines go in and the first is dropped, while unSee goes on counting them all.
    EXPECT_EQ(console.lines.size(), 301u);
    EXPECT_TRUE(console.lines.front().logText.ends_with(": 2"));
    EXPECT_EQ(console.unSee, 302);

    Loop::Shutdown();
    Debug::Log("too late");
    EXPECT_TRUE(console.lines.empty());
}

} // namespace
