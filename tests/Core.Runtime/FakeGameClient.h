/*
 * Supplies the core with a game client and settings object that answer from constants and plain
 * fields. Install puts it on a scene object of its own, marks that object to be kept across scenes
 * and registers the component as the client. The setters only store what the getters return, and
 * the flags start false.
 */
#pragma once

#include "Core.Runtime/Frame/GameClient.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"

namespace Testing {

/// Stands in for the application object in tests of the core.
class FakeGameClient final : public Component, public IGameClient, public IGameSetting {
public:
    /// Lets a scene object carry it as a plain component, without a type of its own.
    using Self = FakeGameClient;

    // The scene object carries the component, so the returned reference lasts no longer than that
    // object. Each call makes and registers another one.
    static FakeGameClient& Install() {
        FakeGameClient& client = *SceneObject::Create("GameMain")->AddComponent<FakeGameClient>();
        client.GetSceneObject().KeepAcrossScenes();
        GameClient::Install(client);
        return client;
    }

    float GetFPS() const override { return 60; }
    float GetLowFPS() const override { return 30; }
    float GetRealTimeFrame() const override { return Time::GetRealtimeSinceStartup(); }
    float GetDeviceScreenW() const override { return 1600; }
    float GetDeviceScreenH() const override { return 900; }
    Component& GetHost() override { return *this; }
    // Counts the request and lets the run go on, so a test can check it.
    void QuitGame() override { ++quits; }

    bool GetSkipTutorial() const override { return skipTutorial; }
    void SetSkipTutorial(bool skip) override { skipTutorial = skip; }
    bool GetDisableInllegalWordsCheck() const override { return disableWordsCheck; }
    void SetDisableInllegalWordsCheck(bool disable) override { disableWordsCheck = disable; }
    bool GetDynamicSortOrder() const override { return dynamicSortOrder; }
    void SetDynamicSortOrder(bool dynamic) override { dynamicSortOrder = dynamic; }
    bool GetUseReleaseResource() const override { return useReleaseResource; }
    void SetUseReleaseResource(bool use) override { useReleaseResource = use; }

    int quits = 0;

private:
    bool skipTutorial = false;
    bool disableWordsCheck = false;
    bool dynamicSortOrder = false;
    bool useReleaseResource = false;
};

} // namespace Testing
