#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Rect.h"
#include "Engine/Scene/Component.h"

#include <memory>
#include <string>
#include <vector>

inline namespace Engine {
class Renderer;
}

class SortNode;

/// Puts its object's renderers in the render-order sorter (`SortMgr`), and writes the order that
/// the sorter gives, plus `sortOffset`, into all of them each frame. Its ground rectangle comes
/// from the first renderer's bounds and the object's position, its depth scaled by
/// `pivotOffset.y`. A static mark's node moves only when its mark asks; a dynamic one's is
/// refreshed by every few passes. Main thread.
class SortMark final : public Component {
    DECLARE_TYPE(SortMark, Component)

public:
    /// Takes the renderers of the object and its active children, and with the first of them the
    /// rectangle and `originOrder`. With none, it leaves both as they are.
    void Init();

    Rect GetRect() const { return rect; }
    /// Also the node's copy, which the next refresh of the node takes.
    void SetRect(const Rect& value);

    std::vector<Handle<Renderer>> com;
    /// Of its node, once registered. A script may rewrite it: the mark then reads the order of
    /// whatever node the id names, but still moves and removes its own.
    std::string sortNodeId;
    bool isStatic = false;
    Vector2 pivotOffset{1, 1};
    /// On the ground: x and z of the least corner, width and depth. A negative depth stays so.
    Rect rect;
    int originOrder = 0;
    int sortOffset = 0;
    /// Blue once a pass has ordered its node.
    Color color = Color::Red();
    bool isInit = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// A map's marks are stepped one after another, each of them cold.
    void PrefetchStep(int stage) const override;

private:
    /// The first of `com` that still lives.
    Renderer* FirstRenderer() const;
    Rect GroundRect(const Renderer& first) const;
    void Register();
    void Unregister();
    /// Its node, while the sorter has it.
    SortNode* OwnNode() const;

    /// The node that it registered, while it has one.
    std::shared_ptr<SortNode> node;
};
