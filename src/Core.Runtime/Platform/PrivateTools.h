#pragma once

#include "Core.Runtime/Platform/AndroidBehaviour.h"
#include "Engine/Base/Callback.h"

inline namespace Engine {
class Texture2D;
}

/// Small services of the application's own native plugins: photos, the picture cache and the
/// gallery, the notch, quitting. Main thread.
class PrivateTools final : public AndroidBehaviour {
public:
    /// The one to which the application's events and the picked photos go.
    static Ref<PrivateTools> GetInstance();

    /// "photo" takes a picture and "image" picks one, once the player has allowed it. The picture
    /// comes back through PrivateToolsCom to `onPhotoImageCallback`.
    void GetPhotoImage(const std::string& type, bool edit = false);
    void MeeeageToLua(const Ref<Texture2D>& texture);
    void onApplicationFocusToLua(bool focus) { onApplicationFocusCallback(focus); }
    void onApplicationPauseToLua(bool paused) { onApplicationPauseCallback(paused); }

    void QuitGame();
    void ShowAppinput();
    std::string GetDeviceinfo(const std::string& key);

    /// In pixels of the render resolution.
    int GetNotchWidth();

    /// Registers a picture file with the gallery.
    bool ServerImgPhoto(const std::string& path);

    /// Writes "name.png" to external storage, for the gallery. Throws if the name leaves the
    /// folder.
    void SaveImageToLocal(const Ref<Texture2D>& texture, const std::string& name);

    /// Caches the picture under that name, unless one is there. Does nothing without a texture or
    /// a name, and throws if the name leaves the cache.
    void AddImageBuffer(const Ref<Texture2D>& texture, const std::string& name);
    bool IsFileExistTexture(const std::string& imagePath);

    /// Switches the log console and the debugger window.
    void ShowDebug(bool isshow);

    Callback<void(bool)> onApplicationFocusCallback;
    Callback<void(bool)> onApplicationPauseCallback;
    Callback<void(Ref<Texture2D>)> onPhotoImageCallback;
};
