#pragma once

#include "Engine/UI/Graphic.h"

inline namespace Engine {

/// A graphic that every `RectClip` above it cuts.
class MaskableGraphic : public Graphic {
    DECLARE_TYPE(MaskableGraphic, Graphic)

public:
    bool maskable = true;

    bool IsMaskable() const override { return maskable; }

protected:
    MaskableGraphic() = default;
};

} // namespace Engine
