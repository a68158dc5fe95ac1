#pragma once

#include "GamePlay/UIExpand/GrayImage.h"

/// A grey-able image drawn with its sprite's own outline rather than a rectangle, so that an
/// irregular picture has no transparent corners to draw. The outline is stretched over the
/// rectangle, fitted to the sprite's shape when the aspect is preserved, and placed so that the
/// rectangle's pivot falls on the sprite's. A component of the scene, on the main thread.
class PolygonSprite final : public UIExpand::GrayImage {
    DECLARE_TYPE(PolygonSprite, UIExpand::GrayImage)

protected:
    /// Without a sprite shown, or with one of no size, it draws as a plain image.
    void OnPopulateMesh(MeshBuilder& builder) override;
};
