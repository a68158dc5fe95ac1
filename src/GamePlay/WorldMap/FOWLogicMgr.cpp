/*
 * Keeps the revealers and fog renders that scripts ask for, and passes each change on to the fog
 * system. An area's revealer is taken from a pool, filled in, queued to the system and listed
 * here; once it is marked invalid, the next Update takes it off the list, queues its removal and
 * releases it. The troop's revealer is held apart from that list.
 */
#include "GamePlay/WorldMap/FOWLogicMgr.h"

#include "Core.Runtime/Resources/ResourceHelper.h"
#include "Engine/Scene/SceneObject.h"
#include "GamePlay/WorldMap/FOWRender.h"
#include "GamePlay/WorldMap/FOWSystem.h"

const std::string FOWLogicMgr::mRenderPath =
    std::string("Assets/Art/Scene/Fog/FOWRender") + std::string(ResourceHelper::templateExtension);

void FOWLogicMgr::OnCreate() {
    mRevealers.clear();
    mRenders.clear();
}

void FOWLogicMgr::OnDispose() {
    // At once, so that the worker has ended when this returns, and a new fog can begin.
    Object::DestroyImmediate(FOWSystem::Existing());
}

void FOWLogicMgr::Init(const Handle<Transform>& mapParent) {
    FOWSystem::Instance();
    if (const Handle<FOWRender> render = CreateRender(mapParent)) {
        // The template lies the other way round, and one unit across.
        Transform& placed = render->GetTransform();
        // The fog's square is as wide as the system's world width, so scaling the template by it
        // makes the two cover the same ground.
        const float width = FOWSystem::GetWorldWidth();
        placed.SetLocalPosition({});
        placed.SetLocalEulerAngles({0, 180, 0});
        placed.SetLocalScale({width, 1, width});
    }
}

Handle<FOWRender> FOWLogicMgr::CreateRender(const Handle<Transform>& parent) {
    if (!parent) {
        return nullptr;
    }
    const Handle<SceneObject> made = ResourceHelper::GetInstance()->LoadGameObject(mRenderPath);
    if (!made) {
        return nullptr;
    }
    made->GetTransform().SetParent(parent, true);
    const Handle<FOWRender> render = made->AddComponent<FOWRender>();
    if (render) {
        mRenders.push_back(render);
    }
    return render;
}

void FOWLogicMgr::Update(int deltaMS) {
    const Handle<FOWSystem> system = FOWSystem::Existing();
    // Without a system the renders count as shown.
    ShowRenders(!system || system->enableRender);
    // The predicate also drops what it rejects. It is asked once for each element, so each
    // revealer is released once.
    std::erase_if(mRevealers, [deltaMS](const Ref<FOWRevealer>& revealer) {
        revealer->Update(deltaMS);
        if (revealer->IsValid()) {
            return false;
        }
        Drop(revealer);
        return true;
    });
    if (mTroopRevealers) {
        mTroopRevealers->Update(deltaMS);
    }
}

void FOWLogicMgr::AddTempRevealer(Vector3 position, float radius, FOWCityState state, int areaId) {
    const Ref<FOWTempRevealer> revealer = ClassObjPool<FOWTempRevealer>::Get();
    // Filled in before it is queued, because the worker may read it from its next pass on.
    revealer->InitInfo(position, radius, state, areaId);
    FOWSystem::AddRevealer(revealer);
    mRevealers.push_back(revealer);
}

void FOWLogicMgr::AddRectRevealer(Vector3 posLeftBt, Vector3 posRightTop, FOWCityState state,
                                  int areaId) {
    const Ref<FOWForEverRevealer> revealer = ClassObjPool<FOWForEverRevealer>::Get();
    revealer->InitInfo(posLeftBt, posRightTop, state, areaId);
    FOWSystem::AddRevealer(revealer);
    mRevealers.push_back(revealer);
}

void FOWLogicMgr::RemoveRevealers(int areaId) {
    for (const Ref<FOWRevealer>& revealer : mRevealers) {
        if (revealer->GetAreaId() == areaId) {
            // Only marks it: the fog skips an invalid revealer at once, while the list, which is
            // being walked here, stays as it is.
            revealer->SetValid(false);
        }
    }
}

void FOWLogicMgr::UpdateTroopRevealer(Vector3 postion, float radius) {
    if (!mTroopRevealers) {
        mTroopRevealers = ClassObjPool<FOWTroopRevealer>::Get();
        mTroopRevealers->UpdateData(postion, radius);
        FOWSystem::AddRevealer(mTroopRevealers);
    } else {
        mTroopRevealers->UpdateData(postion, radius);
    }
}

void FOWLogicMgr::SetActive(bool isActive) {
    if (const Handle<FOWSystem> system = FOWSystem::Existing()) {
        system->enableRender = isActive;
    }
    ShowRenders(isActive);
}

void FOWLogicMgr::SetCityState(FOWCityState state) {
    if (const Handle<FOWSystem> system = FOWSystem::Existing()) {
        system->SetCityState(state);
    }
}

void FOWLogicMgr::SaveBufferToPng() {
    if (const Handle<FOWSystem> system = FOWSystem::Existing()) {
        system->SaveBufferToPng();
    }
}

void FOWLogicMgr::Clear() {
    // The list is emptied before the first drop, so it holds no released revealer while the loop
    // runs.
    for (const Ref<FOWRevealer>& revealer : std::exchange(mRevealers, {})) {
        Drop(revealer);
    }
    for (const Handle<FOWRender>& render : std::exchange(mRenders, {})) {
        if (render) {
            // The object lives on until the end of the frame, so the render is disabled at once to
            // stop feeding its material.
            render->SetEnabled(false);
            Object::Destroy(&render->GetSceneObject());
        }
    }
    if (const Ref<FOWTroopRevealer> troop = std::exchange(mTroopRevealers, nullptr)) {
        Drop(troop);
    }
}

void FOWLogicMgr::ShowRenders(bool shown) {
    for (const Handle<FOWRender>& render : mRenders) {
        if (render) {
            render->Activate(shown);
        }
    }
}

void FOWLogicMgr::Drop(const Ref<FOWRevealer>& revealer) {
    // The removal waits in a queue for the worker's next pass, and a pass under way may still read
    // the revealer after its release. That read takes the revealer's own lock, and invalid values
    // reveal nothing.
    FOWSystem::RemoveRevealer(revealer);
    revealer->Release();
}
