#pragma once

#include "Engine/Base/Callback.h"

/// Changes scenes for the scripts. A scene named N is the resource "Assets/Levels/N.scene". Only
/// the bundle of the last one loaded is held, also when earlier ones are still open. Main thread.
class SceneLoader final : public RefCounted {
public:
    using Progress = Callback<void(float)>;

    /// The first step of every load: drops the unfinished asynchronous resource loads, gives back
    /// the last scene's bundle and loads this one's.
    static void LoadAssetBundle(const std::string& sceneName);

    static void LoadScene(const std::string& sceneName);
    static void LoadSceneAdd(const std::string& sceneName);

    /// One at a time: another is refused with a warning. `updateCall` hears the progress every
    /// frame, the last time as 1; then `finishCall` goes to the main-thread action queue.
    static void LoadSceneAsync(const std::string& sceneName, Action finishCall,
                               Progress updateCall);
    static void LoadSceneAsyncAdd(const std::string& sceneName, Action finishCall,
                                  Progress updateCall);

    /// Closes the scene in the next frame, and gives back the last scene's bundle.
    static void DeacitveScene(const std::string& sceneName);
};
