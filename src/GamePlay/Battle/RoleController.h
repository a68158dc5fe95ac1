#pragma once

#include "GamePlay/Battle/ObjController.h"

inline namespace Engine {
class SpriteRenderer;
} // namespace Engine

/// A sprite unit: a flat picture in five directions, tilted towards the camera and mirrored for
/// the other side, with an optional flat shadow. Every facing becomes one of eight looks; a
/// registered unit walks to its target by itself. Shared through `Ref`; main thread.
///
/// The sprite and animator members do nothing without a sprite or an animator, or once they are
/// destroyed; turning and walking need the bound object.
class RoleController : public ObjController {
public:
    /// Added to the facing angle before it is cut into sectors of 45 degrees.
    static inline float angleOffset = 22.5f;

    Handle<Transform> _spriteTrans;
    Handle<SpriteRenderer> _roleSprite;
    /// Lies under the sprite; optional.
    Handle<Transform> _shadowTrans;
    // Free for the scripts.
    bool localSpcaeMove = false;
    bool autoMoveAnimation = false;
    /// Mirrors by a negative x scale of the sprite rather than by the renderer's flag.
    bool scaleFlip = false;

    /// Binds `go`, its first sprite renderer with the animator on the sprite's object, and its
    /// first mesh renderer as the shadow. A null object changes nothing.
    void SetGameObject(const Handle<SceneObject>& go);
    void Update() override;
    /// Turns the unit and picks the look: the animator's "orientation" from 0, ahead, to 4,
    /// behind, the sprite turned by what is left within the sector, and mirrored for the right.
    void SetRotation(Quaternion q, bool immediately) override;
    void SetFilpX(bool filpX);
    void SetColor(Color color) override;
    /// The animator's "moving" from `moving`.
    void UpdateAnimation();
    /// Ends the unit's work at once; the bound object goes at the end of the frame.
    void Destroy();
};
