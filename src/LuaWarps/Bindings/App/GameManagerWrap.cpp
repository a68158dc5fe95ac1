/*
 * Gives the scripts the GameManager: its startup and progress steps, its per-frame calls, and a
 * way to hook callbacks into the home, update, late update and fixed update events. Each of those
 * four events has an add and a remove function, and both take the callback itself, so a script has
 * to keep hold of the callback it added in order to name it again when removing it.
 */
#include "GamePlay/App/GameManager.h"
#include "LuaWarps/Bindings/App/AppWraps.h"

void GameManagerWrap::Register(Module& module) {
    // The four fields at the end of the chain are bound by member pointer, so no method of
    // GameManager runs when a script uses them. Renaming one in C++ breaks the build here, while
    // changing its quoted name only shows when a script runs.
    module.Class<GameManager>("GameManager")
        .Function<&GameManager::GetInstance>("GetInstance")
        .Function<&GameManager::Start>("Start")
        .Function<&GameManager::ShowProgress>("ShowProgress", Params("progress"))
        .Function<&GameManager::ShowDownloadObbProgress>("ShowDownloadObbProgress",
                                                         Params("progress", "total"))
        .Function<&GameManager::ShowVerifyObbProgress>("ShowVerifyObbProgress", Params("progress"))
        .Function<&GameManager::DelayedCheckBaseResource>("DelayedCheckBaseResource")
        .Function<&GameManager::CheckBaseResource>("CheckBaseResource")
        .Function<&GameManager::OnDestroy>("OnDestroy")
        .Function<&GameManager::OnUpdate>("OnUpdate")
        .Function<&GameManager::AddAndroidHomeDelegate>("AddAndroidHomeDelegate",
                                                        Params("callback"))
        .Function<&GameManager::RemoveAndroidHomeDelegate>("RemoveAndroidHomeDelegate",
                                                           Params("callback"))
        .Function<&GameManager::AddUpdateDelegate>("AddUpdateDelegate", Params("callback"))
        .Function<&GameManager::RemoveUpdateDelegate>("RemoveUpdateDelegate", Params("callback"))
        .Function<&GameManager::AddLateUpdateDelegate>("AddLateUpdateDelegate", Params("callback"))
        .Function<&GameManager::RemoveLateUpdateDelegate>("RemoveLateUpdateDelegate",
                                                          Params("callback"))
        .Function<&GameManager::AddFixedUpdateDelegate>("AddFixedUpdateDelegate",
                                                        Params("callback"))
        .Function<&GameManager::RemoveFixedUpdateDelegate>("RemoveFixedUpdateDelegate",
                                                           Params("callback"))
        .Function("SetResolution",
                  [](GameManager& self, Binding::Rest<Handle<Canvas>> canvases) {
                      // The canvases are a variable number of trailing script arguments, gathered
                      // into one list and handed on in a single call. Being a lambda, the entry
                      // takes the manager explicitly as its first parameter; the script's
                      // arguments start after it.
                      self.SetResolution(canvases);
                  })
        .Constructor<>()
        .Variable<&GameManager::resourceCheck>("resourceCheck")
        .Variable<&GameManager::camaraScale>("camaraScale")
        .Variable<&GameManager::screenWidth>("screenWidth")
        .Variable<&GameManager::screenHeight>("screenHeight");
}
