// What native callers meet before the scripts have started; the scripts' side is in
// tests/scripts/App/GameHelper*.lua.

#include "GamePlay/Facade/GameHelper.h"

#include "Engine/Os/Files.h"
#include "Support/Directories.h"
#include "Support/ExpectedLog.h"

#include <gtest/gtest.h>

using namespace Testing;

namespace {

TEST(GameHelper, WithoutScriptsCallsAreDroppedWithAWarning) {
    // The message joins "function" and the name without a space, and the expected text has to
    // match that.
    ExpectWarning("Can not find luaState to call functionChatSDKModel.SDKHandle");
    ExpectWarning("Can not find luaState to call functionGetLanguage");
    ExpectWarning("Can not find luaState to call functionfprint");
    GameHelper::CallLuaFunction("ChatSDKModel.SDKHandle", 3, "{}");
    // With no script to answer, the result is an empty string.
    EXPECT_EQ(GameHelper::InvokeLuaFunction<std::string>("GetLanguage", "key"), "");
    GameHelper::WriteLog("line");

    const std::string folder = ScratchDirectory() + "/files";
    Files::Write(folder + "/a.txt", "");
    // One warning is announced for two calls: a.txt matches the first pattern, while nothing
    // matches the second. Both calls return null.
    ExpectWarning("Can not find luaState to call function");
    EXPECT_TRUE(GameHelper::GetFiles(folder, "*.txt").IsNull());
    EXPECT_TRUE(GameHelper::GetFiles(folder, "*.log").IsNull());
}

} // namespace
