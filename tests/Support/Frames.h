#pragma once

#include "Engine/Base/Callback.h"

namespace Testing {

/// What a frame lasts in a test, unless the test says otherwise.
inline constexpr float frameTime = 0.02f;

void RunFrames(int count = 1, float secondsEach = frameTime);

/// Game time: nothing sleeps.
void RunSeconds(float seconds);

/// For work on other threads: runs frames until `condition` holds. False when it still does not
/// after a minute of the machine's time.
[[nodiscard]] bool RunUntil(const Callback<bool()>& condition);

} // namespace Testing
