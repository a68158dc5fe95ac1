#pragma once

#include "Engine/Scene/SceneObject.h"

/// What the windows shown before the scripts run have in common: a copy of a built-in template with
/// a LanguageData, whose parts are found by path. Scripts can take any of it apart, so what is
/// missing is skipped.
class LauncherWindow {
public:
    bool IsOpen() const { return static_cast<bool>(root); }

    /// The text of that key in the player's language, with "{0}" and so on filled in. Empty while
    /// the window is closed.
    std::string GetText(std::string_view key, const std::vector<std::string>& arguments = {}) const;

protected:
    /// Copies the template "Update/" + `name` under the canvas. Logs what is missing.
    bool Create(std::string_view canvasPath, std::string_view name);
    void Destroy();

    Handle<SceneObject> Find(std::string_view path) const;

    template <class T>
    Handle<T> Find(std::string_view path) const {
        const Handle<SceneObject> part = Find(path);
        return part ? part->GetComponent<T>() : nullptr;
    }

    void SetActive(std::string_view path, bool active) const;
    void SetText(std::string_view path, const std::string& text) const;

    /// Labels the button with the text of a key, and replaces its actions.
    void SetButton(const std::string& path, std::string_view labelKey, const Action& action) const;

private:
    Handle<SceneObject> root;
};
