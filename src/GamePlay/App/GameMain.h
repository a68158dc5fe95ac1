#pragma once

#include "Core.Runtime/Frame/IGameClient.h"
#include "Engine/Render/SpriteAtlas.h"
#include "GamePlay/App/GameSwitches.h"

/// The application object: the component of the boot scene from which everything starts. It hosts
/// the routines of the core and the scripting host, and relays focus, pause and quit. Only the
/// first one to start does any of this; another stays inert.
class GameMain final : public GameSwitches, public IGameClient {
    DECLARE_TYPE(GameMain, GameSwitches)

public:
    GameMain();

    /// Empty before the start and after the end.
    static Handle<GameMain> Get();

    /// The second half of the start: the resolution, the splash and the start-up sequence. Running
    /// it again sets up nothing twice.
    void InitGame();

    void QuitGame() override;
    Component& GetHost() override { return *this; }
    float GetFPS() const override { return FPS; }
    float GetLowFPS() const override { return LowFPS; }
    float GetRealTimeFrame() const override { return RealTimeFrame; }
    float GetDeviceScreenW() const override { return DeviceScreenW; }
    float GetDeviceScreenH() const override { return DeviceScreenH; }

    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    float FPS = 0;
    float LowFPS = 0;
    float RealTimeFrame = 0;
    float DeviceScreenW;
    float DeviceScreenH;

    /// Customer support has reported unread messages.
    bool hasAIHelpRedDot = false;

private:
    bool IsInstance() const { return Get().Get() == this; }
    void LoadSwitches();
    void KeepAcrossScenes();
    void ConfigureScripting();
    void LoadAtlas(const std::string& name, const SpriteAtlas::Delivery& deliver);

    float smoothedDeltaTime = 0;
    float lastFreshLowFPS = 0;
    bool quitHandled = false;
};
