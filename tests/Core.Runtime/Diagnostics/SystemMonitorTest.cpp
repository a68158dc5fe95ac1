#include "Core.Runtime/Diagnostics/SystemMonitor.h"

#include "../FakeGameClient.h"
#include "Core.Runtime/Diagnostics/Debug.h"
#include "GuiGestures.h"
#include "Support/Pictures.h"

#include <algorithm>

namespace {

using namespace Core::Unity;
using namespace Testing;

/// Wide enough for the panel's labels at the start of each line, short of any label that follows
/// a machine's fact.
constexpr int labelColumnWidth = 150;

/// The facts differ from machine to machine, and are drawn in colour, even at the faint edges of
/// their letters; the labels are light grey. Keeping only the light grey of the column of first
/// labels gives a picture that every machine draws alike.
Bitmap KeepFirstLabels(const Bitmap& frame) {
    Bitmap column(labelColumnWidth, frame.GetHeight());
    column.Paste(frame, 0, 0);
    for (Color32& pixel : column.GetPixels()) {
        const auto [low, high] = std::minmax({pixel.r, pixel.g, pixel.b});
        if (low < 90 || high - low > 24) {
            pixel = {0, 0, 0, 255};
        }
    }
    return column;
}

TEST(SystemMonitor, DevicePanelShowsItsLabels) {
    // So wide that no line of the panel wraps, whatever the facts.
    OpenScreen(2400, 400);
    FakeGameClient::Install();
    Debug::GetInstance();
    Debug::GetConsole().bDebug = true;
    Debug::GetConsole().bShowGUI = true;
    RunFrames(3);
    ClickGui(25, 25);
    ASSERT_TRUE(SystemMonitor::Instance()->IsPanelOpen());
    EXPECT_TRUE(MatchesReference(KeepFirstLabels(DrawFrame()), "SystemMonitor"));
}

} // namespace
