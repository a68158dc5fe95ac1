#pragma once

#include "Core.Runtime/FakeGameClient.h"
#include "Core.Runtime/Frame/MainThreadActionQueue.h"
#include "Core.Runtime/Frame/SchedulerService.h"
#include "Core.Runtime/Frame/UnityMain.h"
#include "Engine/Base/Strings.h"
#include "LuaWarps/ScriptHost.h"
#include "Support/ExpectedLog.h"
#include "Support/Frames.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Testing {

/// A running core with scripts. In Lua, `noter("name")` is a function that notes each of its calls
/// as one event: the name and the arguments, with spaces between.
class ScriptedTest : public testing::Test {
protected:
    using Texts = std::vector<std::string>;

    ScriptedTest() {
        UnityMain::Instance();
        SchedulerService::AddUpdate(&MainThreadActionQueue::Process);
        RunLua(R"(
            events = {}
            function noter(name)
                return function(...)
                    local words = { name }
                    for i = 1, select("#", ...) do words[i + 1] = tostring((select(i, ...))) end
                    events[#events + 1] = table.concat(words, " ")
                end
            end)");
    }

    /// Runs one frame, and more until there are `atLeast` events; then takes them all.
    static Texts TakeEvents(int atLeast = 0) {
        RunFrames();
        EXPECT_TRUE(RunUntil([=] { return RunLua("return #events").To<int>() >= atLeast; }));
        const std::string all = RunLua("return table.concat(events, '|')").ToString();
        RunLua("events = {}");
        return all.empty() ? Texts() : Strings::Split(all, '|');
    }

    FakeGameClient& client = FakeGameClient::Install();
};

} // namespace Testing
