/*
 * Loads templates by path, pools their instances and hands them out, at once or spread over
 * frames. `_Prefabs` holds an entry for each path asked for, and the other methods find their
 * template there, so a path goes through `AddPreload` or `BeginPreload` first. Requests that find
 * no parked instance wait in `_InstantiateQueue`, which `Update` serves. `ReleasePreload` drops
 * templates, pools and cached sprites together and raises `generation`, which marks the requests
 * still queued as outdated.
 */
#include "GamePlay/WorldMap/SceneViewBase.h"

#include "Core.Runtime/Resources/ResourceHelper.h"
#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Log.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Transform.h"
#include "GamePlay/Facade/GameHelper.h"

#include <algorithm>

void SceneViewBase::ShaderSwitch::Describe(FieldTable<ShaderSwitch>& table) {
    table.Field<&ShaderSwitch::Orignal>("Orignal").Field<&ShaderSwitch::ChangTo>("ChangTo");
}

DEFINE_TYPE(SceneViewBase) {
    table.Field<&SceneViewBase::landform>("landform")
        .Field<&SceneViewBase::_ShaderSwitchs>("_ShaderSwitchs")
        .Field<&SceneViewBase::OneFrameInstantiateCount>("OneFrameInstantiateCount")
        .Field<&SceneViewBase::GCTimeS>("GCTimeS")
        .Callbacks<&SceneViewBase::_cbPreProgress, &SceneViewBase::_InstantiateQueue>();
}

bool SceneViewBase::AddPreload(const std::string& path, int freeCount) {
    if (_Prefabs.contains(path)) {
        return false;
    }
    const Handle<SceneObject> prefab = ResourceHelper::GetInstance()->LoadPrefab(path);
    // A failed load is stored as null, so that the path is not loaded again before
    // `ReleasePreload`.
    _Prefabs.emplace(path, prefab);
    if (prefab) {
        Pools().SetGCFreeCount(prefab, freeCount);
    } else {
        Log::Error("Load:{}  Failed!!", path);
    }
    return true;
}

void SceneViewBase::BeginPreload(std::vector<std::string> paths, Callback<void(int)> callback) {
    // Set before the routine starts, as its first step already reports. The view has one such
    // callback: a second call during a preload also takes over the reports of the first.
    _cbPreProgress = std::move(callback);
    StartRoutine(Preload(std::move(paths)));
}

// The routine owns its list, since it outlives the call that started it. Repeated paths count but
// cost no frame: for a, a, b the callback gets 1, 2, 3, and the routine waits after the first and
// the third.
Routine SceneViewBase::Preload(std::vector<std::string> paths) {
    int count = 0;
    for (const std::string& path : paths) {
        ++count;
        const bool added = AddPreload(path, 10);
        _cbPreProgress(count);
        // The callback may have destroyed the view, whose members must not be touched after that.
        if (!IsAlive()) {
            co_return;
        }
        if (added) {
            co_await NextFrame{};
        }
    }
    co_await NextFrame{};
}

Handle<SceneObject> SceneViewBase::Instantiate(const std::string& path, Vector3 position,
                                               Quaternion rotation, Vector3 scale,
                                               const Handle<Transform>& parent, bool worldRotate) {
    // Looks in the map itself rather than through `Find`, to tell a path never asked for from one
    // whose load failed; each has its own message.
    const auto found = _Prefabs.find(path);
    if (found == _Prefabs.end()) {
        Log::Error("call Instantiate: {}  should preload(call AddPreload()) first!!", path);
        return nullptr;
    }
    const Handle<SceneObject> instance = found->second ? Pools().Get(found->second) : nullptr;
    if (!instance) {
        Log::Error("call Instantiate: {}  get null!!", path);
        return nullptr;
    }
    // A zero value stands for one that the caller left out.
    const bool rotates = rotation.x != 0 || rotation.y != 0 || rotation.z != 0 || rotation.w != 0;
    Transform& transform = instance->GetTransform();
    // The parent comes first. Set later, it would keep the world pose and so alter the local
    // values just applied.
    if (parent) {
        transform.SetParent(parent);
        if (position != Vector3::Zero()) {
            transform.SetLocalPosition(position);
        }
        // The identity rotation has a w of 1, so it counts as given and is applied.
        if (rotates && worldRotate) {
            transform.SetRotation(rotation);
        } else if (rotates) {
            transform.SetLocalRotation(rotation);
        }
    } else {
        if (position != Vector3::Zero()) {
            transform.SetPosition(position);
        }
        if (rotates) {
            transform.SetRotation(rotation);
        }
    }
    // Scale is local with or without a parent.
    if (scale != Vector3::Zero()) {
        transform.SetLocalScale(scale);
    }
    return instance;
}

void SceneViewBase::InstantiateAsync(const std::string& path, InstanceCall callback) {
    if (!callback) {
        return;
    }
    const Handle<SceneObject>* prefab = Find(path);
    if (!prefab) {
        callback(nullptr);
    } else if (Pools().FreeCount(*prefab) > 0) {
        callback(Pools().Get(*prefab));
    } else {
        _InstantiateQueue.push_back({*prefab, std::move(callback), generation});
    }
}

void SceneViewBase::Update() {
    if (!_InstantiateQueue.empty()) {
        ServeQueue();
    }
}

// Each request leaves the queue before its callback runs, which may queue, release, release the
// templates or destroy the view.
void SceneViewBase::ServeQueue() {
    // Fixed before the first callback, so that requests queued by callbacks do not lengthen this
    // frame's work. With 25 waiting and 10 a frame, three frames serve 10, 10 and 5. A negative
    // setting serves none; cast without the clamp, it would become a huge count.
    const std::size_t count = std::min(
        _InstantiateQueue.size(), static_cast<std::size_t>(std::max(OneFrameInstantiateCount, 0)));
    for (std::size_t served = 0; served < count && !_InstantiateQueue.empty(); ++served) {
        Request request = std::move(_InstantiateQueue.front());
        _InstantiateQueue.pop_front();
        // The handle alone does not decide: a template from before `ReleasePreload` may still
        // exist, but the view has forgotten it and should not open a pool for it.
        const bool current = request.generation == generation && request.prefab;
        request.callback(current ? Pools().Get(request.prefab) : nullptr);
        if (!IsAlive()) {
            return;
        }
    }
}

void SceneViewBase::Release(const std::string& path, const Handle<SceneObject>& instance) {
    if (!instance) {
        Log::Error("release {} is null!!", path);
        return;
    }
    const Handle<SceneObject>* prefab = Find(path);
    // An instance handed out before `ReleasePreload` also ends here, unless its path has been
    // preloaded again.
    if (!prefab) {
        Log::Error("call Release: {}  but not preload please (call AddPreload()) first!!", path);
        Object::Destroy(instance);
    } else if (Pools().Contain(*prefab, instance)) {
        // Parked twice, it would go to two callers.
        Log::Warning("call Release: {}  {} is released already", path, instance->GetName());
    } else {
        Pools().Release(*prefab, instance);
    }
}

Handle<SceneObject> SceneViewBase::GetPrefab(const std::string& path) const {
    const Handle<SceneObject>* prefab = Find(path);
    return prefab ? *prefab : nullptr;
}

void SceneViewBase::ChangeSprite(const Handle<SceneObject>& instance,
                                 const Handle<SceneObject>& prefab) {
    if (!instance) {
        Log::Warning("ChangeSprite obj null");
        return;
    }
    if (!prefab) {
        return;
    }
    // A template without a sprite is cached as null, so its children are searched only once.
    const auto [cached, isNew] = _Prefab2Sprites.try_emplace(prefab);
    if (isNew) {
        // A template is no part of the scene: whether it is active says nothing.
        if (const auto renderer = prefab->GetComponentInChildren<SpriteRenderer>(true)) {
            cached->second = renderer->sprite;
        }
    }
    const auto renderer = instance->GetComponentInChildren<SpriteRenderer>();
    if (renderer && cached->second) {
        renderer->sprite = cached->second;
    }
}

void SceneViewBase::ChangeSpriteByPath(const Handle<SceneObject>& instance,
                                       const std::string& path) {
    ChangeSprite(instance, GetPrefab(path));
}

void SceneViewBase::ChageShader(int index, const Handle<SceneObject>& instance, bool change) {
    if (!_ShaderSwitchs || index < 0 || index >= _ShaderSwitchs->GetCount()) {
        return;
    }
    const ShaderSwitch& entry = _ShaderSwitchs->At(index);
    // An entry without the wanted shader leaves the renderers as they are.
    if (const Ref<Shader>& shader = change ? entry.ChangTo : entry.Orignal) {
        GameHelper::SetShader(instance, shader);
    }
}

void SceneViewBase::ReleasePreload() {
    // The cache is keyed by template and holds references to sprites, so it goes along with the
    // templates.
    _Prefab2Sprites.clear();
    if (_GameObjectPools) {
        _GameObjectPools->Dispose();
        // Disposed pools park nowhere: new templates get new pools under the view.
        _GameObjectPools.reset();
    }
    _Prefabs.clear();
    // The queue is not emptied: its requests stay in line, and `ServeQueue` answers them with null
    // because their number no longer matches.
    ++generation;
}

void SceneViewBase::Awake() {
    Pools();
}

void SceneViewBase::OnDestroy() {
    ReleasePreload();
}

// Creates the pools on first use, which is `Awake` or, after `ReleasePreload`, the next call that
// needs them.
Core::GameObjectPools& SceneViewBase::Pools() {
    if (!_GameObjectPools) {
        _GameObjectPools.emplace(Handle(&GetSceneObject()));
    }
    return *_GameObjectPools;
}

// The pointer leads into `_Prefabs`. Further preloads leave it valid, as map entries do not move,
// but `ReleasePreload` ends it.
const Handle<SceneObject>* SceneViewBase::Find(const std::string& path) const {
    const auto found = _Prefabs.find(path);
    return found != _Prefabs.end() && found->second ? &found->second : nullptr;
}
