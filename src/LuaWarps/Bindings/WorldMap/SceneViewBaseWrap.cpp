/*
 * Binds SceneViewBase, which loads, creates and releases scene objects by path, for Lua, together
 * with the small NodeTag and PlacePointInfo components whose fields scripts read.
 */
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Transform.h"
#include "GamePlay/WorldMap/NodeTag.h"
#include "GamePlay/WorldMap/PlacePointInfo.h"
#include "GamePlay/WorldMap/SceneViewBase.h"
#include "LuaWarps/Bindings/WorldMap/WorldMapWraps.h"

void SceneViewBaseWrap::Register(Module& module) {
    // Zero values that the view leaves unapplied: the rotation too is all zeros.
    const Quaternion noRotation{0, 0, 0, 0};
    // Defaults fill parameters from the right. Instantiate has six parameters and five defaults,
    // so only path is required, and a script that wants to pass parent must also pass pos, rotate
    // and scale. The all-zero quaternion differs from the identity rotation, whose w is 1.
    // AddPreload(path) uses a freeCount of 10, and ChageShader without its last argument uses
    // false.
    module.Class<SceneViewBase>("SceneViewBase")
        .Function<&SceneViewBase::ChageShader>("ChageShader", Params("index", "obj", "change"),
                                               Defaults(false))
        .Function<&SceneViewBase::BeginPreload>("BeginPreload", Params("paths", "cb"))
        .Function<&SceneViewBase::AddPreload>("AddPreload", Params("path", "freeCount"),
                                              Defaults(10))
        .Function<&SceneViewBase::InstantiateAsync>("InstantiateAsync", Params("path", "cb"))
        .Function<&SceneViewBase::Instantiate>(
            "Instantiate", Params("path", "pos", "rotate", "scale", "parent", "worldRotate"),
            Defaults(Vector3::Zero(), noRotation, Vector3::Zero(), nullptr, false))
        .Function<&SceneViewBase::Release>("Release", Params("path", "obj"))
        .Function<&SceneViewBase::GetPrefab>("GetPrefab", Params("path"))
        .Function<&SceneViewBase::ChangeSprite>("ChangeSprite", Params("obj", "template"))
        .Function<&SceneViewBase::ChangeSpriteByPath>("ChangeSpriteByPath", Params("obj", "path"))
        .Function<&SceneViewBase::ReleasePreload>("ReleasePreload")
        .Variable<&SceneViewBase::landform>("landform")
        .Variable<&SceneViewBase::_ShaderSwitchs>("_ShaderSwitchs")
        .Variable<&SceneViewBase::OneFrameInstantiateCount>("OneFrameInstantiateCount")
        .Variable<&SceneViewBase::GCTimeS>("GCTimeS");
}

void NodeTagWrap::Register(Module& module) {
    // Only two fields are bound, with no function or constructor.
    module.Class<NodeTag>("NodeTag").Variable<&NodeTag::id>("id").Variable<&NodeTag::type>("type");
}

void PlacePointInfoWrap::Register(Module& module) {
    // Both names are capitalised for scripts, as in C++.
    module.Class<PlacePointInfo>("PlacePointInfo")
        .Variable<&PlacePointInfo::Order>("Order")
        .Variable<&PlacePointInfo::AutoMatchType>("AutoMatchType");
}
