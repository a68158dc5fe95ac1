#pragma once

#include "Core.Runtime/Frame/IGameSetting.h"
#include "Engine/Base/Collections.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Component.h"

#include <optional>

/// The switches of the application object. The boot scene gives their values, and "switches" in the
/// project's settings overrides those. Except for the first group, only the scripts read them.
class GameSwitches : public Component, public IGameSetting {
    DECLARE_TYPE(GameSwitches, Component)

public:
    bool GetSkipTutorial() const override { return skipTutorial; }
    void SetSkipTutorial(bool skip) override { skipTutorial = skip; }
    bool GetDisableInllegalWordsCheck() const override { return disableInllegalWordsCheck; }
    void SetDisableInllegalWordsCheck(bool off) override { disableInllegalWordsCheck = off; }
    bool GetDynamicSortOrder() const override { return dynamicSortOrder; }
    void SetDynamicSortOrder(bool dynamic) override { dynamicSortOrder = dynamic; }
    bool GetUseReleaseResource() const override { return useReleaseResource; }
    void SetUseReleaseResource(bool use) override { useReleaseResource = use; }

    /// Assets come from bundles, and scripts from the packaged set. Always on outside the editor.
    bool useReleaseResource = false;
    bool useReleaseLua = false;
    /// In the editor, replaces the version root unless it is empty.
    std::string versionRoot;
    bool skipTutorial = false;
    bool disableInllegalWordsCheck = false;
    bool dynamicSortOrder = false;

    // Features.
    bool enableHotUpdate = false;
    bool chatSDK = false;
    bool useNewMaze = false;
    bool notLimitMazeChanllge = false;
    bool forceNotch = false;

    // Logging and debugging.
    bool showDebuginfo = false;
    bool showNavTarget = false;
    bool logNetwork = true;
    bool logUI = true;
    bool debugLog = false;
    bool debugLogin = false;
    bool debugSample = false;
    bool debugPing = false;
    bool debugTutorial = false;
    bool debugAllianceBuilding = false;
    bool debugBindAccount = false;
    bool exportCityData = false;
    bool exportDebugMode = false;

    /// Use `ucenterAddress` for the user centre.
    bool bindUC = false;
    std::optional<std::string> ucenterAddress;
    /// Use `ipAddress` and `portAddress` for the game server.
    bool changeGameServer = false;
    std::optional<std::string> ipAddress;
    int portAddress = 0;

    // The world map.
    bool closeFog = false;
    /// The native fog of war, in place of the scripts' own.
    bool fogCSharp = false;
    bool closeMapEffect = false;
    bool alwaysShowRssSpot = false;
    bool alwaysShowMonster = false;
    bool disableDayAndNight = false;
    bool AwaysNight = false;
    bool parchmentRotation = false;
    /// How long an icon stays, and the least and the most that it waits first, in hundredths.
    float mapIconTime = 0.3f;
    Vector2 mapIconDelay;
    Ref<Array<Color>> fireStages = MakeRef<Array<Color>>();
    Ref<Array<float>> fireStageTime = MakeRef<Array<float>>();

    // Cameras. A vector holds the least, the middle and the most.
    bool isTestCameraParam = false;
    float pveCameraY = 36;
    float normalFadeFovStart = 12;
    float normalFadeFovPercent = 0.5f;
    float normalFadeEndY = 200;
    Vector3 worldCameraYRange;
    Vector3 cityExploreFov;
    Vector3 cityFov;

protected:
    GameSwitches() = default;
};
