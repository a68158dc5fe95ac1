/*
 * Grows and trims a band of points behind each moving object. While at least one trail is enabled,
 * the loop's Effects stage runs AdvanceAll, which first drops a trail's old points and then, if it
 * is emitting, records where the object is now. The two vectors run in parallel, newest first, so
 * each change to one is matched in the other.
 */
#include "Engine/Render/TrailRenderer.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Immortal.h"
#include "Engine/Scene/Loop.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"

inline namespace Engine {

namespace {

constexpr size_t maxPoints = 4096;

std::vector<TrailRenderer*>& GetEnabledTrails() {
    return Immortal<std::vector<TrailRenderer*>>();
}

} // namespace

DEFINE_TYPE(TrailRenderer) {
    table.Field<&TrailRenderer::time>("time")
        .Field<&TrailRenderer::minVertexDistance>("minVertexDistance")
        .Field<&TrailRenderer::emitting>("emitting");
}

void TrailRenderer::Clear() {
    points.clear();
    birthTimes.clear();
}

void TrailRenderer::OnEnable() {
    RibbonRenderer::OnEnable();
    // The list is tested before this trail joins it, and in OnDisable after it leaves, so
    // AdvanceAll is registered once however many trails there are.
    if (GetEnabledTrails().empty()) {
        Loop::Add(Stage::Effects, &AdvanceAll);
    }
    GetEnabledTrails().push_back(this);
}

void TrailRenderer::OnDisable() {
    std::erase(GetEnabledTrails(), this);
    if (GetEnabledTrails().empty()) {
        Loop::Remove(Stage::Effects, &AdvanceAll);
    }
    RibbonRenderer::OnDisable();
}

void TrailRenderer::AdvanceAll() {
    const double now = Time::GetPreciseTime();
    for (TrailRenderer* trail : GetEnabledTrails()) {
        trail->Expire(now);
        if (trail->emitting) {
            trail->Follow(now);
        }
    }
}

void TrailRenderer::Follow(double now) {
    const Vector3 position = GetTransform().GetPosition();
    if (!points.empty() && position == points.front()) {
        return;
    }
    // The newest point moves with the object until it is far enough from the one before it.
    if (points.size() < 2 || Vector3::Distance(points[0], points[1]) >= minVertexDistance) {
        points.emplace(points.begin());
        birthTimes.emplace(birthTimes.begin());
    }
    points.front() = position;
    birthTimes.front() = now;
}

void TrailRenderer::Expire(double now) {
    // The oldest point is at the back. The size test leaves at most 4095, so the one that Follow
    // may add brings the trail to 4096 and no further.
    while (!points.empty() && (now - birthTimes.back() > time || points.size() >= maxPoints)) {
        points.pop_back();
        birthTimes.pop_back();
    }
}

} // namespace Engine
