/*
 * Shows the permission dialog and, once the player has gone to the settings, polls until the
 * permissions are there; then start-up resumes at GameManager::CheckBaseResource and the dialog is
 * removed.
 */
#include "GamePlay/App/ExitGameUI.h"

#include "Core.Runtime/Frame/GameClient.h"
#include "Core.Runtime/Platform/SDKInterface.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Loop.h"
#include "GamePlay/App/GameManager.h"

bool ExitGameUI::Open(const std::string& message) {
    if (!Create("Canvas", "ExitGameUI")) {
        return false;
    }
    SetText("Bg/bg/txtTipsDes", GetText("Title"));
    SetText("Bg/Text", message);
    SetButton("Bg/Button_close", "Quit", {this, &ExitGameUI::Close});
    SetButton("Bg/Button_sure", "Settings", {this, &ExitGameUI::OpenSettings});
    return true;
}

void ExitGameUI::Close() {
    Log::Error("没有权限");
    Loop::Quit();
}

void ExitGameUI::CheckLimits() {
    // Any answer but "0" counts as granted. The flag keeps start-up from being resumed twice.
    if (granted || SDKInterface::GetInstance()->GetPermission("all") == "0") {
        return;
    }
    granted = true;
    GameManager::GetInstance()->CheckBaseResource();
    Destroy();
}

Routine ExitGameUI::GetLimits() {
    isGetLimits = true;
    while (!granted) {
        co_await WaitForSeconds{2};
        CheckLimits();
    }
}

void ExitGameUI::OpenSettings() {
    SDKInterface::GetInstance()->GetApplicationMation("GoToSetting", "{}");
    // Further presses open the settings again but must not start a second polling routine.
    if (!isGetLimits) {
        GameClient::Get()->GetHost().StartRoutine(GetLimits());
    }
}
