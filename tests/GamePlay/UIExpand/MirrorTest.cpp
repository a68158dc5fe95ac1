/*
 * Checks how Mirror rewrites the texture coordinates of a tiled image and sizes the image to its
 * sprite, and how OutlineShadow limits its distances. The mirror tests share a scene object with
 * an image and a mirror, destroyed with the fixture. The tiled test builds the mesh by hand and
 * calls ModifyMesh directly, so no canvas has to draw.
 */
#include "GamePlay/UIExpand/Mirror.h"
#include "GamePlay/UIExpand/OutlineShadow.h"

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"

#include <gtest/gtest.h>

using namespace UIExpand;

namespace {

/// An image 40 by 20, from its bottom-left corner, with a sprite of 10 by 10 pixels at one pixel a
/// unit, and a mirror beside it.
struct Mirrored {
    Mirrored() {
        // With the pivot in the corner the image spans 0 to 40 and 0 to 20, so the tiles added at
        // 0, 10 and 20 lie on its columns.
        image->GetRectTransform().SetPivot({0, 0});
        image->GetRectTransform().SetSizeDelta({40, 20});
        image->SetSprite(MakeRef<Sprite>(MakeRef<Texture2D>(10, 10), Rect{0, 0, 10, 10},
                                         Vector2{0.5f, 0.5f}, Canvas::defaultPixelsPerUnit));
    }
    ~Mirrored() { Object::DestroyImmediate(object); }

    const Handle<SceneObject> object = SceneObject::Create("Mirrored");
    const Handle<Image> image = object->AddComponent<Image>();
    const Handle<Mirror> mirror = object->AddComponent<Mirror>();
};

// Every tile starts with the whole texture, u from 0 to 1, so a reversed one is easy to tell.
void AddTile(MeshBuilder& mesh, float left) {
    mesh.AddRect(Rect{left, 0, 10, 10}, {255, 255, 255, 255}, Rect{0, 0, 1, 1});
}

} // namespace

TEST(Mirror, ReversesEveryOtherTileOfATiledImage) {
    const Mirrored mirrored;
    mirrored.image->SetImageType(ImageType::Tiled);
    MeshBuilder mesh;
    for (const float left : {0.0f, 10.0f, 20.0f}) {
        AddTile(mesh, left);
    }
    mirrored.mirror->ModifyMesh(mesh);
    // Three tiles of two triangles with three vertices each, so the tiles start at vertices 0, 6
    // and 12.
    ASSERT_EQ(mesh.GetVertexCount(), 18);
    const auto u = [&](int vertex) {
        return mesh.GetVertices()[static_cast<std::size_t>(vertex)].uv0.x;
    };
    // Bottom-left, top-left, top-right: the odd column's left corners take the right edge.
    EXPECT_FLOAT_EQ(u(0), 0);
    // The tile at 10 is column 1, so its u runs backwards: 1 on the left and 0 on the right. The
    // tile at 20 is column 2 and keeps its direction.
    EXPECT_FLOAT_EQ(u(6), 1);
    EXPECT_FLOAT_EQ(u(8), 0);
    EXPECT_FLOAT_EQ(u(12), 0);
}

TEST(Mirror, NativeSizeDoublesTheMirroredAxes) {
    const Mirrored mirrored;
    // The sprite covers 40 by 30 of a 64 by 64 texture, so the sizes below must come from the
    // sprite's rectangle and not from the texture.
    mirrored.image->SetSprite(MakeRef<Sprite>(MakeRef<Texture2D>(64, 64), Rect{0, 0, 40, 30},
                                              Vector2{0.5f, 0.5f}, Canvas::defaultPixelsPerUnit));
    mirrored.mirror->SetMirrorType(Mirror::MirrorType::Quarter);
    mirrored.mirror->SetNativeSize();
    EXPECT_EQ(mirrored.image->GetRectTransform().GetSizeDelta(), Vector2(80, 60));
    mirrored.mirror->SetMirrorType(Mirror::MirrorType::Vertical);
    // The size is worked out from the sprite again and not from the 80 by 60 set before: the width
    // goes back to 40 and only the height is doubled.
    mirrored.mirror->SetNativeSize();
    EXPECT_EQ(mirrored.image->GetRectTransform().GetSizeDelta(), Vector2(40, 60));
}

TEST(OutlineShadow, ClampsEachAxisOfADistance) {
    const Handle<SceneObject> object = SceneObject::Create("Outlined");
    const Handle<OutlineShadow> effect = object->AddComponent<OutlineShadow>();
    // Each axis is limited to -600 to 600 by itself: 700 becomes 600 and -900 becomes -600, while
    // the -3 below stays as it is beside a 601 that is cut.
    effect->SetOutlineEffectDistance({700, -900});
    EXPECT_EQ(effect->GetOutlineEffectDistance(), Vector2(600, -600));
    effect->SetShadowEffectDistance({-3, 601});
    EXPECT_EQ(effect->GetShadowEffectDistance(), Vector2(-3, 600));
    Object::DestroyImmediate(object);
}
