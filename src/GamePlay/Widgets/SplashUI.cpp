/*
 * Loads the splash panel under the canvas and keeps its handle so that `Close` can destroy it.
 */
#include "GamePlay/Widgets/SplashUI.h"

#include "Engine/Base/Log.h"
#include "GamePlay/Facade/GameHelper.h"

bool SplashUI::Open() {
    const Handle<SceneObject> canvas = SceneObject::Find("Canvas");
    if (!canvas) {
        Log::Error("Can not find Canvas Object");
        return false;
    }
    const Handle<SceneObject> panel = GameHelper::LoadGOFromResource("Update/SplashUI");
    if (!panel) {
        Log::Error("Can not find SplashUI Resource");
        return false;
    }
    panel->GetTransform().SetParent(Handle<Transform>(&canvas->GetTransform()), false);
    _go = panel;
    return true;
}

void SplashUI::Close() {
    // `_go` is set only at the end of a successful `Open`, so closing after a first failed one
    // just logs.
    if (_go) {
        Object::Destroy(_go);
    }
    Log::Message("SplashUI:Close");
}
