#pragma once

#include "Core.Runtime/FakeGameClient.h"
#include "Core.Runtime/Frame/UnityMain.h"
#include "Core.Runtime/Resources/ResourceHelper.h"
#include "Support/TestProject.h"

namespace Testing {

/// Packs `project` and sets the shared `ResourceHelper` up to load from it, as a started game has.
/// Installs a `FakeGameClient` unless there is an application object.
inline Ref<ResourceHelper> UseResources(const Project& project) {
    PackProject(project);
    if (!GameClient::Get()) {
        FakeGameClient::Install();
    }
    GameClient::GetSetting()->SetUseReleaseResource(true);
    UnityMain::Instance();
    ResourceHelper::GetInstance()->Setup();
    return ResourceHelper::GetInstance();
}

} // namespace Testing
