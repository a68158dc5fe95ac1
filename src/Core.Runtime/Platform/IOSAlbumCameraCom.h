#pragma once

#include "Engine/Scene/Component.h"

inline namespace Engine {
class Texture2D;
}

/// Takes the messages that the iPhone's album and camera send to the scene object "IOSAlbumCamera".
class IOSAlbumCameraCom final : public Component {
    DECLARE_TYPE(IOSAlbumCameraCom, Component)

public:
    /// The one that has started, if any.
    static Handle<IOSAlbumCameraCom> GetInstance() { return instance; }

    /// What is not a picture is logged, and gives a blank texture of 4 by 4.
    static Ref<Texture2D> Base64StringToTexture2D(std::string_view base64);

    void Start() override { instance = this; }

    Callback<void(std::string)> CallBack_PickImage_With_Base64;
    Callback<void(std::string)> CallBack_ImageSavedToAlbum;

private:
    void OnImagePicked(const std::string& base64) { CallBack_PickImage_With_Base64(base64); }
    void OnImageSaved(const std::string& msg) { CallBack_ImageSavedToAlbum(msg); }

    static inline constinit Handle<IOSAlbumCameraCom> instance;
};
