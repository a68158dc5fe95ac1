#include "Core.Runtime/Resources/SceneLoader.h"
#include "LuaWarps/Bindings/Resources/ResourceWraps.h"

void SceneLoaderWrap::Register(Module& module) {
    module.Class<SceneLoader>("SceneLoader")
        .Function<&SceneLoader::LoadScene>("LoadScene")
        .Function<&SceneLoader::DeacitveScene>("DeacitveScene")
        .Function<&SceneLoader::LoadSceneAdd>("LoadSceneAdd")
        .Function<&SceneLoader::LoadAssetBundle>("LoadAssetBundle")
        .Function<&SceneLoader::LoadSceneAsync>("LoadSceneAsync", Defaults(nullptr, nullptr))
        .Function<&SceneLoader::LoadSceneAsyncAdd>("LoadSceneAsyncAdd", Defaults(nullptr, nullptr))
        .Constructor<>();
}
