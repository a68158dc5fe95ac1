#pragma once

#include "Core.Runtime/Diagnostics/DebuggerPage.h"
#include "Engine/Scene/Component.h"

#include <memory>

/// The in-game debugger: a small window with the frame rate, which opens into a large one whose
/// pages form a tree, with a row of tabs for each level. It comes with the page of facts about the
/// device and the GM commands.
class DebuggerWindow final : public Component {
    DECLARE_TYPE(DebuggerWindow, Component)

public:
    bool showFullWindow = false;

    /// `path` names the groups and the page, as in "Information/Device". Throws if it is empty or
    /// taken, or leads through a page.
    void Register(std::string_view path, std::unique_ptr<DebuggerPage> page);

    void Awake() override;
    void OnGUI() override;

private:
    /// A page, or a group of at least one node.
    struct Node {
        std::string name;
        std::unique_ptr<DebuggerPage> page;
        std::vector<Node> children;
        std::size_t chosen = 0;
        Vector2 scrollPosition;
    };

    void DrawFullWindow(Gui& gui);
    Node& DrawTabs(Gui& gui, Node& group);
    void Enter(DebuggerPage& page);

    Node root;
    DebuggerPage* enteredPage = nullptr;
    Rect smallArea{300, 4, 130, 74};
    Rect fullArea{60, 10};
};
