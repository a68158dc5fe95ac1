/*
 * Builds a launcher window from a template and edits its parts by path. `Create` sets the root
 * that all the other methods start from, and `Destroy` clears it. Lookups go through `Find`, which
 * gives an empty handle when the window is closed or the part is gone, so the setters then simply
 * do nothing.
 */
#include "GamePlay/App/LauncherWindow.h"

#include "Core.Runtime/Text/LanguageData.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Strings.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "GamePlay/Facade/GameHelper.h"

std::string LauncherWindow::GetText(std::string_view key,
                                    const std::vector<std::string>& arguments) const {
    const Handle<LanguageData> texts = root ? root->GetComponent<LanguageData>() : nullptr;
    return texts ? Strings::Format(texts->GetLanguage(key), arguments) : "";
}

bool LauncherWindow::Create(std::string_view canvasPath, std::string_view name) {
    const Handle<SceneObject> canvas = SceneObject::Find(canvasPath);
    if (!canvas) {
        Log::Error("Can not find Canvas Object");
        return false;
    }
    root = GameHelper::LoadGOFromResource(fmt::format("Update/{}", name));
    if (!root) {
        Log::Error("Can not find {} Resource", name);
        return false;
    }
    root->GetTransform().SetParent(&canvas->GetTransform(), false);
    return true;
}

void LauncherWindow::Destroy() {
    // The root is cleared in the same step, so `IsOpen` is false from here on, whenever the object
    // itself goes.
    Object::Destroy(std::exchange(root, nullptr));
}

Handle<SceneObject> LauncherWindow::Find(std::string_view path) const {
    const Handle<Transform> part = root ? root->GetTransform().Find(path) : nullptr;
    return part ? &part->GetSceneObject() : nullptr;
}

void LauncherWindow::SetActive(std::string_view path, bool active) const {
    if (const Handle<SceneObject> part = Find(path)) {
        part->SetActive(active);
    }
}

void LauncherWindow::SetText(std::string_view path, const std::string& text) const {
    if (const Handle<Text> label = Find<Text>(path)) {
        label->SetText(text);
    }
}

void LauncherWindow::SetButton(const std::string& path, std::string_view labelKey,
                               const Action& action) const {
    // The label is a child of the button named "Text": for the path "Ok" it is "Ok/Text".
    SetText(path + "/Text", GetText(labelKey));
    if (const Handle<Button> button = Find<Button>(path)) {
        // Without this, setting the same button twice would leave both actions on it, and one
        // click would run the two.
        button->onClick->RemoveAllListeners();
        button->onClick->AddListener(action);
    }
}
