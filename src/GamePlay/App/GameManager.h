#pragma once

#include "Core.Runtime/Packaging/ZipFileList.h"
#include "Engine/Scene/Routine.h"
#include "Engine/UI/Canvas.h"

/// Takes the application from the boot scene to running scripts:
///
///     managers -> expansion archive (Android) -> unpacking (not in the editor) -> scripting host
///
/// Afterwards it drains the main-thread queue, relays the back and home keys, and is the scripts'
/// way to the per-frame lists. Main thread.
class GameManager : public RefCounted {
public:
    static Ref<GameManager> GetInstance();

    /// The start-up sequence, for the application object to run.
    Routine Start();

    /// Caps the render resolution at 1600 by 900, keeping the screen's shape, and makes each canvas
    /// show at least its reference area.
    void SetResolution(std::span<const Handle<Canvas>> canvases);

    // These open the progress window if it is closed.
    void ShowSplash();
    void ShowProgress(float progress);
    void ShowVerifyObbProgress(float progress);
    void ShowDownloadObbProgress(float progress, std::int64_t total);

    /// After a short delay, unpacks the package if need be and starts the scripts, unless they run.
    void CheckBaseResource();
    void DelayedCheckBaseResource();

    void OnUpdate();

    /// Closes every socket connection.
    void OnDestroy();

    void AddUpdateDelegate(const Action& callback);
    void RemoveUpdateDelegate(const Action& callback);
    void AddLateUpdateDelegate(const Action& callback);
    void RemoveLateUpdateDelegate(const Action& callback);
    void AddFixedUpdateDelegate(const Action& callback);
    void RemoveFixedUpdateDelegate(const Action& callback);
    void AddAndroidHomeDelegate(const Action& callback) { androidHomeDelegate += callback; }
    void RemoveAndroidHomeDelegate(const Action& callback) { androidHomeDelegate -= callback; }

    /// The render resolution.
    static inline int screenWidth = 1440;
    static inline int screenHeight = 0;

    /// For the scripts' own use.
    static inline bool resourceCheck = false;
    static inline float camaraScale = 1;

private:
    void CheckObbRes();
    void OnPackageRead(const Ref<ZipFileList>& package);
    Routine ProvideObbFile(Ref<ZipFileList> package, std::string path);
    Routine VerifyLocalObbFile(std::string path, std::string sourceMd5);

    Action androidHomeDelegate;
};
