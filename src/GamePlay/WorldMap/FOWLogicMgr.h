#pragma once

#include "Core.Runtime/Frame/Singleton.h"
#include "GamePlay/WorldMap/FOWRevealer.h"

#include <vector>

inline namespace Engine {
class Transform;
}

class FOWRender;

/// What scripts drive the fog of war with: they place the fog under the map, add circles and
/// rectangles that reveal it in a view and belong to an area, move the troop's circle, drop an
/// area's revealers, switch views, and call `Update` once a frame.
///
/// Only `Init` starts the fog system (`FOWSystem`) and its worker; the other operations work on
/// the one that exists, and do nothing without one. Disposal ends it. Main thread.
class FOWLogicMgr final : public Singleton<FOWLogicMgr> {
public:
    /// The fog render object's template.
    static const std::string mRenderPath;

    /// Starts the fog system, and puts a fog render object under `mapParent`, over the fog's
    /// square.
    void Init(const Handle<Transform>& mapParent);

    /// A copy of the template under `parent`, or none without a parent or a template.
    Handle<FOWRender> CreateRender(const Handle<Transform>& parent);

    /// Shows or hides the renders as the fog system draws or not, then lets the revealers that an
    /// area dropped go.
    void Update(int deltaMS);

    void AddTempRevealer(Vector3 position, float radius, FOWCityState state, int areaId);
    void AddRectRevealer(Vector3 posLeftBt, Vector3 posRightTop, FOWCityState state, int areaId);
    /// They leave at the next `Update`.
    void RemoveRevealers(int areaId);

    /// Makes the troop's circle, or moves it.
    void UpdateTroopRevealer(Vector3 postion, float radius);
    /// Not settled: it does nothing.
    void AddTroopRevealer(Vector3 /*postion*/, float /*radius*/) {}

    /// Starts or stops the fog's uploads, and shows or hides the renders.
    void SetActive(bool isActive);
    void SetCityState(FOWCityState state);
    void SaveBufferToPng();

    /// Drops every revealer, the troop's too, and destroys the renders. The fog system stays.
    void Clear();

private:
    void OnCreate() override;
    void OnDispose() override;

    void ShowRenders(bool shown);
    static void Drop(const Ref<FOWRevealer>& revealer);

    std::vector<Ref<FOWRevealer>> mRevealers;
    Ref<FOWTroopRevealer> mTroopRevealers;
    std::vector<Handle<FOWRender>> mRenders;
};
