/*
 * Animates a floating text that follows a target: `StartAnim` resets the clock and picks a random
 * rise, then `Update` moves and scales the tag by elapsed time and reports through
 * `onDisableCallback` when the time is up or the target is gone.
 */
#include "GamePlay/Battle/HurtTag.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Math/Random.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/SdfText.h"
#include "GamePlay/Battle/BattleMarkers.h"

DEFINE_TYPE(HurtTag) {
    table.Field<&HurtTag::textMesh>("textMesh")
        .Field<&HurtTag::followTarget>("followTarget")
        .Field<&HurtTag::moveTime>("moveTime")
        .Field<&HurtTag::offsetMin>("offsetMin")
        .Field<&HurtTag::offsetMax>("offsetMax")
        .Field<&HurtTag::scaleTime>("scaleTime")
        .Field<&HurtTag::startScale>("startScale")
        .Field<&HurtTag::endScale>("endScale")
        .Field<&HurtTag::autoDestroy>("autoDestroy")
        .Callbacks<&HurtTag::onDisableCallback>();
}

void HurtTag::SetText(std::string t) {
    if (textMesh) {
        textMesh->SetText(std::move(t));
    }
}

void HurtTag::SetColor(Color c) {
    if (textMesh) {
        textMesh->SetColor(c);
    }
}

void HurtTag::StartAnim() {
    // A new pass makes the one that `Update` holds across its callback stale. `followTarget` must
    // be alive here, as its position is read below.
    passes.Begin(*this);
    curTime = 0;
    moveOffset = {0, Random::Shared().Range(offsetMin, offsetMax), 0};
    GetTransform().SetPosition(followTarget->GetPosition());
    GetTransform().SetLocalScale(startScale);
}

void HurtTag::Update() {
    if (!followTarget) {
        onDisableCallback();
        return;
    }
    curTime += Time::GetDeltaTime();
    Follow(*followTarget);
    if (curTime >= moveTime) {
        const PassCounter::Pass pass = passes.Begin(*this);
        onDisableCallback();
        // The callback may have restarted the tag with `StartAnim` or disabled it, for reuse; it
        // is destroyed only if neither happened.
        if (autoDestroy && !pass.IsStale() && IsActiveAndEnabled()) {
            Object::Destroy(this);
        }
    }
}

void HurtTag::Follow(const Transform& target) {
    Transform& transform = GetTransform();
    // With a `moveTime` of 2, the tag has risen a quarter of `moveOffset` after 0.5 seconds.
    transform.SetPosition(target.GetPosition() + moveOffset * AtMostOne(curTime / moveTime));
    // A `scaleTime` of zero or less goes straight to `endScale`; a negative one would otherwise
    // give a negative fraction, which `AtMostOne` lets through.
    const float grown = scaleTime > 0 ? AtMostOne(curTime / scaleTime) : 1;
    transform.SetLocalScale(Vector3::Lerp(startScale, endScale, grown));
}
