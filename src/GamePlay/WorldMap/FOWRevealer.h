#pragma once

#include "GamePlay/Pools/ClassObjPool.h"
#include "GamePlay/WorldMap/IFOWRevealer.h"

#include <mutex>

/// A revealer of the fog, as `FOWLogicMgr` keeps it: one for each circle and rectangle that a
/// script adds. Its values change on the main thread and are read whole on the fog's worker, so
/// each change and each read holds the revealer's own lock.
class FOWRevealer : public PooledClassObject, public IFOWRevealer {
public:
    FOWRevealerValues Read() const override;

    bool IsValid() const { return Read().valid; }
    void SetValid(bool valid);
    int GetAreaId() const { return Read().areaId; }

    /// Once a frame, from `FOWLogicMgr::Update`.
    virtual void Update(int /*delteMS*/) {}

protected:
    void OnInit() override;
    void OnRelease() override { SetValid(false); }

    /// Changes the values as one.
    template <class Edit>
    void Change(Edit edit) {
        const std::scoped_lock lock(mutex);
        edit(values);
    }

    /// Makes it valid in a view and an area, with the shape's values that `edit` sets.
    template <class Edit>
    void Begin(FOWCityState state, int areaId, Edit edit) {
        Change([&](FOWRevealerValues& values) {
            edit(values);
            values.cityState = state;
            values.areaId = areaId;
            values.valid = true;
        });
    }

private:
    mutable std::mutex mutex;
    FOWRevealerValues values;
};

/// A circle.
class FOWTempRevealer final : public FOWRevealer {
public:
    void InitInfo(Vector3 position, float radius, FOWCityState state, int areaId);
};

/// A rectangle.
class FOWForEverRevealer final : public FOWRevealer {
public:
    void InitInfo(Vector3 posLeftBt, Vector3 posRightTop, FOWCityState state, int areaId);

protected:
    void OnInit() override;
};

/// The troop's circle, which moves: it counts in both views, and is valid again every frame.
class FOWTroopRevealer final : public FOWRevealer {
public:
    void UpdateData(Vector3 position, float radius);
    void Update(int /*delteMS*/) override { SetValid(true); }
};
