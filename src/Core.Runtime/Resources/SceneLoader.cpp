/*
 * Moves the game from one scene to another while keeping at most one level bundle referenced.
 * Every load passes through `LoadAssetBundle`, which swaps the reference in the shared `State`,
 * and then asks `SceneLoading` for the scene itself. The asynchronous variants also store the
 * operation and its callbacks in `State::running`, and `FollowLoad` polls them as a scheduler
 * update until the operation is done.
 */
#include "Core.Runtime/Resources/SceneLoader.h"

#include "Core.Runtime/Frame/MainThreadActionQueue.h"
#include "Core.Runtime/Frame/SchedulerService.h"
#include "Core.Runtime/Resources/ResourceHelper.h"
#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"
#include "Engine/Content/AssetPath.h"
#include "Engine/Content/SceneLoading.h"

namespace {

struct RunningLoad {
    Ref<AsyncOperation> operation;
    Action finishCall;
    SceneLoader::Progress updateCall;
};

struct State {
    Ref<AssetBundle> lastBundle;
    std::optional<RunningLoad> running;
};

// The field is emptied before the reference is dropped, so a second call in a row finds null and
// gives nothing back twice.
void GiveBackLastBundle() {
    if (const Ref<AssetBundle> bundle = std::exchange(Immortal<State>().lastBundle, nullptr)) {
        ResourceCache::RemoveBundelRef(bundle->GetName());
    }
}

void FollowLoad() {
    auto& running = Immortal<State>().running;
    // Guarded, because a progress callback that always fails must not keep the loader busy.
    Log::Guard([&] { running->updateCall(running->operation->GetProgress()); });
    if (running->operation->IsDone()) {
        if (running->finishCall) {
            // Queued instead of called here, so a failure in it cannot keep the two lines below
            // from ending the load.
            MainThreadActionQueue::Add(running->finishCall);
        }
        // Until this reset a new asynchronous load is refused, even one that the progress callback
        // asks for when it hears the final progress.
        running.reset();
        SchedulerService::RemoveUpdate(&FollowLoad);
    }
}

void StartLoad(const std::string& sceneName, LoadSceneMode mode, Action finishCall,
               SceneLoader::Progress updateCall) {
    auto& running = Immortal<State>().running;
    // Tested before anything is touched: going on would drop the bundle that the running load
    // depends on.
    if (running) {
        Log::Warning("SceneLoader is working.");
        return;
    }
    SceneLoader::LoadAssetBundle(sceneName);
    // Without an operation nothing is stored or registered. Neither callback will run then, and
    // the next request is not refused.
    if (const Ref<AsyncOperation> operation = SceneLoading::LoadAsync(sceneName, mode)) {
        running = {operation, std::move(finishCall), std::move(updateCall)};
        SchedulerService::AddUpdate(&FollowLoad);
    }
}

} // namespace

void SceneLoader::LoadAssetBundle(const std::string& sceneName) {
    const Ref<ResourceHelper> helper = ResourceHelper::GetInstance();
    helper->KillAllRequest();
    // The old reference goes before the new one is taken, so loading the same scene again releases
    // its bundle and then requests it anew.
    GiveBackLastBundle();
    Immortal<State>().lastBundle = helper->LoadLevelAssetBundle(
        fmt::format("Assets/Levels/{}{}", sceneName, AssetPath::sceneExtension));
}

void SceneLoader::LoadScene(const std::string& sceneName) {
    LoadAssetBundle(sceneName);
    SceneLoading::Load(sceneName, LoadSceneMode::Single);
}

void SceneLoader::LoadSceneAdd(const std::string& sceneName) {
    LoadAssetBundle(sceneName);
    SceneLoading::Load(sceneName, LoadSceneMode::Additive);
}

void SceneLoader::LoadSceneAsync(const std::string& sceneName, Action finishCall,
                                 Progress updateCall) {
    StartLoad(sceneName, LoadSceneMode::Single, std::move(finishCall), std::move(updateCall));
}

void SceneLoader::LoadSceneAsyncAdd(const std::string& sceneName, Action finishCall,
                                    Progress updateCall) {
    StartLoad(sceneName, LoadSceneMode::Additive, std::move(finishCall), std::move(updateCall));
}

void SceneLoader::DeacitveScene(const std::string& sceneName) {
    SceneLoading::UnloadAsync(sceneName);
    GiveBackLastBundle();
}
