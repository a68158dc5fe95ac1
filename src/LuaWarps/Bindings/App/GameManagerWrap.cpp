#include "GamePlay/App/GameManager.h"
#include "LuaWarps/Bindings/App/AppWraps.h"

void GameManagerWrap::Register(Module& module) {
    module.Class<GameManager>("GameManager")
        .Function<&GameManager::GetInstance>("GetInstance")
        .Function<&GameManager::Start>("Start")
        .Function<&GameManager::ShowProgress>("ShowProgress")
        .Function<&GameManager::ShowDownloadObbProgress>("ShowDownloadObbProgress")
        .Function<&GameManager::ShowVerifyObbProgress>("ShowVerifyObbProgress")
        .Function<&GameManager::DelayedCheckBaseResource>("DelayedCheckBaseResource")
        .Function<&GameManager::CheckBaseResource>("CheckBaseResource")
        .Function<&GameManager::OnDestroy>("OnDestroy")
        .Function<&GameManager::OnUpdate>("OnUpdate")
        .Function<&GameManager::AddAndroidHomeDelegate>("AddAndroidHomeDelegate")
        .Function<&GameManager::RemoveAndroidHomeDelegate>("RemoveAndroidHomeDelegate")
        .Function<&GameManager::AddUpdateDelegate>("AddUpdateDelegate")
        .Function<&GameManager::RemoveUpdateDelegate>("RemoveUpdateDelegate")
        .Function<&GameManager::AddLateUpdateDelegate>("AddLateUpdateDelegate")
        .Function<&GameManager::RemoveLateUpdateDelegate>("RemoveLateUpdateDelegate")
        .Function<&GameManager::AddFixedUpdateDelegate>("AddFixedUpdateDelegate")
        .Function<&GameManager::RemoveFixedUpdateDelegate>("RemoveFixedUpdateDelegate")
        .Function("SetResolution",
                  [](GameManager& self, Binding::Rest<Handle<Canvas>> canvases) {
                      self.SetResolution(canvases);
                  })
        .Constructor<>()
        .Variable<&GameManager::resourceCheck>("resourceCheck")
        .Variable<&GameManager::camaraScale>("camaraScale")
        .Variable<&GameManager::screenWidth>("screenWidth")
        .Variable<&GameManager::screenHeight>("screenHeight");
}
