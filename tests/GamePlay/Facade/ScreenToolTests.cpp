/*
 * Runs the capture routines of ScreenTool on a screen of 64 by 48 and checks the size of the
 * picture file they write. The routines need frames to advance, so each test starts one on a scene
 * object and then runs two frames. The callback counter shows whether a capture reported its end.
 */
#include "GamePlay/Facade/ScreenTool.h"

#include "Engine/Os/Files.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/Directories.h"
#include "Support/ExpectedLog.h"
#include "Support/Frames.h"
#include "Support/Pictures.h"

namespace {

using namespace Testing;

class ScreenToolTest : public testing::Test {
protected:
    ScreenToolTest() { OpenScreen(64, 48); }

    /// Runs a capture to its end, and reads the picture that it wrote.
    Bitmap Capture(Routine routine) {
        host->GetTransform().StartRoutine(std::move(routine));
        RunFrames(2);
        EXPECT_EQ(calls, 1) << "the callback runs once, after the file is written";
        return Bitmap::Decode(Files::Read(path));
    }

    const Handle<SceneObject> host = SceneObject::Create("Host");
    const std::string path = ScratchDirectory() + "/shot.png";
    int calls = 0;
    const Action counting = [this] { ++calls; };
};

TEST_F(ScreenToolTest, WritesTheWholeDrawnScreen) {
    const Bitmap picture = Capture(ScreenTool::Instance().ScreenShotTex(path, counting));
    EXPECT_EQ(picture.GetWidth(), 64);
    EXPECT_EQ(picture.GetHeight(), 48);
}

TEST_F(ScreenToolTest, ClipsARectangleThatReachesPastTheScreen) {
    // Across, 40 to 104 is cut at 64 and leaves 24; the other way, 8 to 72 is cut at 48 and leaves
    // 40.
    const Bitmap picture =
        Capture(ScreenTool::Instance().ScreenCapture({40, 8, 64, 64}, path, counting));
    EXPECT_EQ(picture.GetWidth(), 24);
    EXPECT_EQ(picture.GetHeight(), 40);
}

TEST_F(ScreenToolTest, ARectangleBesideTheScreenIsAnError) {
    ExpectError("outside the picture");
    // Column 64 is the first one past the screen, so nothing overlaps. The failure is logged, no
    // file is written and the callback does not run.
    host->GetTransform().StartRoutine(
        ScreenTool::Instance().ScreenCapture({64, 0, 10, 10}, path, counting));
    RunFrames(2);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(Files::Exists(path));
}

} // namespace
