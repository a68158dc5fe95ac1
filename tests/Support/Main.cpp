#include "Engine/Os/Platform.h"
#include "Engine/Scene/Loop.h"
#include "Engine/Scene/Time.h"
#include "Support/Directories.h"
#include "Support/ExpectedLog.h"
#include "Support/Frames.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

/// Gives each test an engine to itself, and ends it as the application would.
class EngineLife : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest&) override {
        Testing::WatchLog();
        Time::SetFrameTime(Testing::frameTime);
        Platform::Get().persistentDataDirectory = Testing::ScratchDirectory() + "/data";
        std::filesystem::create_directory(Platform::Get().persistentDataDirectory);
    }

    // The test's locals have gone by now: what a destroy handler writes to must outlive them.
    void OnTestEnd(const testing::TestInfo&) override {
        Loop::Shutdown();
        Testing::VerifyLog();
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new EngineLife);
    return RUN_ALL_TESTS();
}
