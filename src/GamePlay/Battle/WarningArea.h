#pragma once

#include "Engine/Base/Collections.h"
#include "Engine/Math/AnimationCurve.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Render/PropertyId.h"
#include "Engine/Scene/Component.h"

#include <optional>

inline namespace Engine {
class MaterialPropertyBlock;
class Renderer;
} // namespace Engine

/// A ground marker that shows where an attack will land: placed, turned and scaled by
/// `CreateWarning`, coloured from a palette and pulsing its alpha along `warningCurve`. Its shader
/// values go through one property block that all its renderers share, so their materials stay
/// shared and unchanged. What templates leave out (the curve, the renderers, the palette) is none,
/// and a marker without them pulses or colours nothing. A component of the battle's templates;
/// main thread.
class WarningArea : public Component {
    DECLARE_TYPE(WarningArea, Component)

public:
    /// The pulse runs.
    bool start = false;
    /// Alpha over the pulse's normalised time, 0 to 1.
    std::optional<AnimationCurve> warningCurve;
    Ref<Array<Handle<Renderer>>> renderers;
    /// Seconds of one pulse.
    float duration = 1;
    /// Seconds into the current pulse.
    float time = 0;
    /// The marker's local scale on every axis.
    float radius = 1;
    /// Counted from 1.
    Ref<Array<Color>> colors;
    /// The palette index of the last `CreateWarning`.
    int colorIndex = 0;

    static const PropertyId baseColorId;
    static const PropertyId baseAlphaId;

    /// Colours the marker with palette entry `index` (0 or one past the end changes nothing),
    /// places it at `_pos` in world or local space, turns it to the world point `_lookAt`, scales
    /// it by `_radius`, and with `anim` starts the pulse anew; without, stops it.
    void CreateWarning(int index, Vector3 _pos, float _radius, Vector3 _lookAt, float _angle,
                       bool useWorldSpace = true, bool anim = true);
    /// The marker keeps its last alpha.
    void StopWarning() { start = false; }

    void Update() override;
    void OnDestroy() override { start = false; }

protected:
    /// What a kind of marker adds to `CreateWarning`, before the pulse starts.
    virtual void _CreateWarning(Vector3 /*_pos*/, float /*_radius*/, Vector3 /*_lookAt*/,
                                float /*_angle*/) {}

    /// Created on first use.
    MaterialPropertyBlock& GetBlock();
    /// Hands the block to every renderer.
    void ApplyBlock();

private:
    void SetColor(int idx);

    Ref<MaterialPropertyBlock> _block;
};
