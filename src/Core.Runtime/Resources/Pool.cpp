/*
 * Parks instances by resource path and hands them out again before it loads new ones. Remember
 * records the path of each loaded instance, and DestroyObj uses that record to tell the pool's own
 * instances from foreign ones. The parked lists and the set of parked ids must change together, or
 * an instance could be refused or handed out twice.
 */
#include "Core.Runtime/Resources/Pool.h"

#include "Core.Runtime/Resources/ResourceHelper.h"

Ref<Pool> Pool::GetInstance() {
    static const auto& instance = *new Ref(MakeRef<Pool>());
    return instance;
}

Handle<SceneObject> Pool::GetObj(const std::string& path) {
    Handle<SceneObject> instance = TakeParked(path);
    if (!instance) {
        instance = ResourceHelper::GetInstance()->LoadGameObject(path);
        Remember(instance, path);
    }
    return instance;
}

void Pool::GetObjAsync(const std::string& path, Loaded loaded, const Action& failed) {
    if (path.empty()) {
        loaded(nullptr);
    } else if (const Handle<SceneObject> instance = TakeParked(path)) {
        loaded(instance);
    } else {
        const auto arrived = [this, path, loaded](const Handle<SceneObject>& fresh) {
            // The path is recorded before the callback runs, so that the callback can already give
            // the instance back with DestroyObj.
            Remember(fresh, path);
            loaded(fresh);
        };
        ResourceHelper::GetInstance()->LoadGameObjectAsync(path, true, {this, arrived}, failed);
    }
}

void Pool::DestroyObj(const Handle<SceneObject>& instance) {
    constexpr Vector3 parkingPlace = {0, 30000, 0};
    const auto known = pathOf.find(instance);
    if (!instance || known == pathOf.end()) {
        Object::Destroy(instance);
        return;
    }
    // This reference stays valid even if new paths are added below, since an unordered_map does
    // not move its elements when it grows.
    auto& instances = parked[known->second];
    // Switching the object off can run scripts that destroy or park it, so the handle and the id
    // are checked only afterwards.
    instance->SetActive(false);
    // Parked twice, it would be handed to two users.
    if (instance && parkedIds.insert(instance.GetId()).second) {
        instances.push_back(instance);
        Transform& transform = instance->GetTransform();
        transform.SetParent(GetRoot());
        transform.SetPosition(parkingPlace);
    }
}

Transform& Pool::GetRoot() {
    if (!root) {
        root = SceneObject::Create("ObjPool");
    }
    return root->GetTransform();
}

Handle<SceneObject> Pool::TakeParked(const std::string& path) {
    GetRoot();
    Handle<SceneObject> instance;
    // Destroyed instances are skipped and removed on the way. If the list is A, B and B has been
    // destroyed, B is popped first, then A is taken and popped, and the loop ends. The ids go in
    // both cases.
    for (auto& instances = parked[path]; !instance && !instances.empty(); instances.pop_back()) {
        instance = instances.back();
        parkedIds.erase(instance.GetId());
    }
    return instance;
}

void Pool::Remember(const Handle<SceneObject>& instance, const std::string& path) {
    // The threshold doubles with what survives, so the cost of sweeping stays small per added
    // instance. If 40 of 100 entries are alive, the next sweep comes at 80.
    if (pathOf.size() >= sweepAt) {
        std::erase_if(pathOf, [](const auto& entry) { return !entry.first; });
        sweepAt = 2 * pathOf.size();
    }
    if (instance) {
        pathOf.emplace(instance, path);
    }
}
