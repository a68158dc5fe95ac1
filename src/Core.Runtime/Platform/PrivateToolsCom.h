#pragma once

#include "Engine/Scene/Component.h"

inline namespace Engine {
class Texture2D;
}

/// Takes the messages that native plugins send to the scene object "_PluginsMsgReceiver", and
/// drives the life cycle of Device.
class PrivateToolsCom final : public Component {
    DECLARE_TYPE(PrivateToolsCom, Component)

public:
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    /// `json` has the picture's "full_path", and its "file_name" or "0" for no picture.
    void OnPhotoFile(const std::string& json);
    void OnPhotoBase64(const std::string& base64);
    void OnImageSaved() {}
    Routine LoadPhoto(std::string path);

    /// What the scripts get when the player picks no picture.
    Ref<Texture2D> texture;
};
