/*
 * Places a ground marker and drives its colour and alpha through one property block. CreateWarning
 * sets the colour and the transform, lets the derived marker add its part, and only then switches
 * the pulse on or off; Update follows the curve while the pulse runs. Each write to the block is
 * followed by ApplyBlock, which hands it to the renderers.
 */
#include "GamePlay/Battle/WarningArea.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/ShaderProperties.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"
#include "GamePlay/Battle/BattleMarkers.h"

DEFINE_TYPE(WarningArea) {
    table.Field<&WarningArea::start>("start")
        .Field<&WarningArea::warningCurve>("warningCurve")
        .Field<&WarningArea::renderers>("renderers")
        .Field<&WarningArea::duration>("duration")
        .Field<&WarningArea::time>("time")
        .Field<&WarningArea::radius>("radius")
        .Field<&WarningArea::colors>("colors")
        .Field<&WarningArea::colorIndex>("colorIndex");
}

const PropertyId WarningArea::baseColorId = "_Color";
const PropertyId WarningArea::baseAlphaId = "_Alpha";

void WarningArea::CreateWarning(int index, Vector3 _pos, float _radius, Vector3 _lookAt,
                                float _angle, bool useWorldSpace, bool anim) {
    colorIndex = index;
    SetColor(index);
    radius = _radius;
    Transform& transform = GetTransform();
    if (useWorldSpace) {
        transform.SetPosition(_pos);
    } else {
        transform.SetLocalPosition(_pos);
    }
    // Must follow the placing, because the direction is taken from where the marker now stands.
    transform.LookAt(_lookAt);
    transform.SetLocalScale({_radius, _radius, _radius});
    _CreateWarning(_pos, _radius, _lookAt, _angle);
    if (anim) {
        time = 0;
    }
    start = anim;
}

void WarningArea::Update() {
    if (!start) {
        return;
    }
    if (warningCurve) {
        // With a duration of 2 and a time of 0.5 the curve is read at 0.25. Reading before the
        // clock advances makes a new pulse begin at 0.
        GetBlock().SetFloat(baseAlphaId, warningCurve->Evaluate(AtMostOne(time / duration)));
        ApplyBlock();
    }
    time += Time::GetDeltaTime();
    // The overshoot is dropped, not carried over: with a duration of 1, a time of 1.02 restarts at
    // 0.
    if (time > duration) {
        time = 0;
    }
}

MaterialPropertyBlock& WarningArea::GetBlock() {
    if (!_block) {
        _block = MakeRef<MaterialPropertyBlock>();
    }
    return *_block;
}

void WarningArea::ApplyBlock() {
    const Ref<MaterialPropertyBlock>& block = _block;
    ForEachRenderer(renderers, [&](Renderer& renderer) { renderer.SetPropertyBlock(block); });
}

void WarningArea::SetColor(int idx) {
    if (const Color* color = FindPaletteColor(colors, idx)) {
        GetBlock().SetColor(baseColorId, *color);
        ApplyBlock();
    }
}
