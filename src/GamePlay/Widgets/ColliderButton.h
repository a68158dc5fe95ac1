#pragma once

#include "Engine/Base/Collections.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/UI/Events/UIEvent.h"

/// A clickable area of any shape: a mesh collider built from authored vertices and triangles. The
/// scripts decide that a click happened, from their own ray casts, and call `OnClick`. Owned by
/// its scene object; main thread.
class ColliderButton final : public Component {
    DECLARE_TYPE(ColliderButton, Component)

public:
    Handle<MeshCollider> meshCollider;
    Ref<Array<Vector3>> meshVertices = MakeRef<Array<Vector3>>();
    /// Three vertex indices a triangle.
    Ref<Array<int>> meshTriangles = MakeRef<Array<int>>();
    UIEvent<>::Listener clickAction;

    void AddClickEvent(UIEvent<>::Listener action) { clickAction = std::move(action); }
    void OnClick();

    /// Needs the collider, the vertices and the triangles.
    void Start() override;
};
