#pragma once

#include "Engine/Base/Collections.h"
#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"

inline namespace Engine {
class Renderer;
} // namespace Engine

/// A range marker coloured from a palette. Unlike a ground warning it colours the renderers'
/// shared materials, and so everything else that draws with them. A component of the battle's
/// templates; main thread.
class SkillRangeArea final : public Component {
    DECLARE_TYPE(SkillRangeArea, Component)

public:
    Ref<Array<Handle<Renderer>>> renderers;
    /// Counted from 1.
    Ref<Array<Color>> colors;
    /// Applied when the component starts; 0 leaves the materials as they are.
    int colorIndex = 0;

    /// Sets "_Color" of every renderer's shared material to palette entry `idx`; an index outside
    /// the palette changes nothing.
    void SetColor(int idx);

    void Start() override { SetColor(colorIndex); }
};
