#pragma once

#include "Engine/Scene/SceneObject.h"

inline namespace Engine {
class RectTransform;
}

/// The small services that the scripts call. Main thread.
class GameHelper {
public:
    /// A copy of a built-in template, such as "Update/ExitGameUI"; empty when there is none.
    static Handle<SceneObject> LoadGOFromResource(std::string_view name);

    /// Sizes a background, keeping its shape, so that it covers the main canvas, whichever object
    /// is passed for that.
    static void SetFullScreen(const Handle<SceneObject>& canvas, const Handle<RectTransform>& bg);
};
