/*
 * Drives the one start-up window with its bar and its dialog. GetOpened builds it on demand; after
 * that the bar and the dialog are switched on by the first call that needs them, independently of
 * each other. Close destroys what is on the screen but not the instance, so the next GetOpened
 * builds the window anew.
 */
#include "GamePlay/App/DecompressedUI.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"
#include "Engine/UI/Image.h"
#include "GamePlay/Facade/GameHelper.h"

DecompressedUI& DecompressedUI::GetInstance() {
    return Immortal<DecompressedUI>();
}

DecompressedUI& DecompressedUI::GetOpened() {
    DecompressedUI& window = GetInstance();
    // Open may fail; the window is then returned closed.
    if (!window.IsOpen()) {
        window.Open();
    }
    return window;
}

std::string DecompressedUI::ToPercent(float progress) {
    // 0.996 gives "99%".
    return fmt::format("{}%", FloorToInt(progress * 100));
}

bool DecompressedUI::Open() {
    if (!Create("UI/Canvas", "DecompressedUI")) {
        return false;
    }
    SetActive("BarBg", false);
    GameHelper::SetFullScreen(nullptr, Find<RectTransform>("BG"));
    HideWindow();
    return true;
}

void DecompressedUI::Close() {
    Destroy();
    Log::Message("DecompressedUI:Close");
}

void DecompressedUI::UpdateProgress(float progress, const std::string& state,
                                    const std::string& progressText) {
    ShowBar(progress, progressText);
    SetText("BarBg/BarText", state);
}

void DecompressedUI::UpdateProgress(float progress) {
    ShowBar(progress, ToPercent(progress));
}

void DecompressedUI::ShowBar(float progress, const std::string& progressText) {
    SetActive("BarBg", true);
    // Without the image the text is still updated.
    if (const Handle<Image> bar = Find<Image>("BarBg/Bar")) {
        bar->SetFillAmount(progress);
    }
    SetText("BarBg/BarProgressText", progressText);
}

void DecompressedUI::ShowWindow(std::string_view confirmKey, std::string_view cancelKey,
                                std::string_view messageKey, const Action& confirm,
                                const Action& cancel) {
    SetActive("WindowBg", true);
    SetText("WindowBg/Bg/bg/txtTipsDes", GetText("Title"));
    // The message is looked up here, while the buttons are handed their keys as they are.
    SetText("WindowBg/Bg/Text", GetText(messageKey));
    SetButton("WindowBg/Bg/Button_sure", confirmKey, confirm);
    SetButton("WindowBg/Bg/Button_cancel", cancelKey, cancel);
}

void DecompressedUI::HideWindow() {
    SetActive("WindowBg", false);
}
