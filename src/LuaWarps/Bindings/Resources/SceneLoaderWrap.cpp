#include "Core.Runtime/Resources/SceneLoader.h"
#include "LuaWarps/Bindings/Resources/ResourceWraps.h"

void SceneLoaderWrap::Register(Module& module) {
    module.Class<SceneLoader>("SceneLoader")
        .Function<&SceneLoader::LoadScene>("LoadScene", Params("sceneName"))
        .Function<&SceneLoader::DeacitveScene>("DeacitveScene", Params("sceneName"))
        .Function<&SceneLoader::LoadSceneAdd>("LoadSceneAdd", Params("sceneName"))
        .Function<&SceneLoader::LoadAssetBundle>("LoadAssetBundle", Params("sceneName"))
        .Function<&SceneLoader::LoadSceneAsync>("LoadSceneAsync",
                                                Params("sceneName", "finishCall", "updateCall"),
                                                Defaults(nullptr, nullptr))
        .Function<&SceneLoader::LoadSceneAsyncAdd>("LoadSceneAsyncAdd",
                                                   Params("sceneName", "finishCall", "updateCall"),
                                                   Defaults(nullptr, nullptr))
        .Constructor<>();
}
