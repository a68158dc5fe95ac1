/*
 * Draws the debugger and walks its tree of pages. `Awake` registers the built-in pages, so the
 * root has a child before the first `OnGUI`. Each pass of the large window follows the chosen tabs
 * down to a page, reports a change of page through `Enter`, and draws the page. Nodes own their
 * pages on the heap, so `enteredPage` stays valid when a later `Register` moves the nodes.
 */
#include "Core.Runtime/Diagnostics/DebuggerWindow.h"

#include "Core.Runtime/Diagnostics/GmCommand.h"
#include "Core.Runtime/Diagnostics/SystemMonitor.h"
#include "Core.Runtime/Frame/GameClient.h"
#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Strings.h"
#include "Engine/Render/Screen.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr Vector2 largestFullSize{800, 700};

class DevicePage final : public DebuggerPage {
    void OnDraw(Gui& gui) override {
        gui.Label(Core::Unity::SystemMonitor::DescribeDevice(), {.isSelectable = true});
    }
};

} // namespace

DEFINE_TYPE(DebuggerWindow) {}

void DebuggerWindow::Register(std::string_view path, std::unique_ptr<DebuggerPage> page) {
    const std::vector<std::string> names = Strings::Split(path, '/');
    const auto refuse = [&] {
        return std::invalid_argument(fmt::format("no debugger page can go to \"{}\"", path));
    };
    if (std::ranges::count(names, "") > 0) {
        throw refuse();
    }
    Node* node = &root;
    for (const std::string& name : names) {
        const auto child = std::ranges::find(node->children, name, &Node::name);
        if (child == node->children.end()) {
            node = &node->children.emplace_back(Node{name});
        } else if (child->page || &name == &names.back()) {
            // With "Information/Device" taken, both "Information" and "Information/Device/More"
            // are refused, while "Information/Memory" would join the group. Nothing exists below a
            // new node, so a refusal can only come before the tree has changed.
            throw refuse();
        } else {
            node = &*child;
        }
    }
    node->page = std::move(page);
    node->page->Initialize();
}

void DebuggerWindow::Awake() {
    Register("Information/Device", std::make_unique<DevicePage>());
    Register("GM命令", std::make_unique<GmCommand>());
}

void DebuggerWindow::OnGUI() {
    Gui gui(*this);
    if (showFullWindow) {
        // On a screen of 640 by 480 this gives 570 by 460, which at the starting place (60, 10)
        // ends 10 short of both edges.
        const Vector2 size = Vector2::Min(largestFullSize, Screen::GetSize() - Vector2{70, 20});
        fullArea = Rect::FromPositionSize(fullArea.GetMin(), size);
        gui.Window("Debugger##full", fullArea, [&] { DrawFullWindow(gui); });
        return;
    }
    gui.Window("Debugger##small", smallArea, [&] {
        const float rate = GameClient::Get() ? GameClient::Get()->GetFPS() : 0;
        showFullWindow = gui.Button(fmt::format("FPS: {:.2f}", rate), {114, 34});
    });
}

void DebuggerWindow::DrawFullWindow(Gui& gui) {
    showFullWindow = !gui.Button("Close");
    gui.SameLine(20);
    Node* node = &root;
    // Ends at a page because a group has at least one child; `DrawTabs` could not return a choice
    // from an empty one.
    while (!node->page) {
        node = &DrawTabs(gui, *node);
    }
    DebuggerPage& page = *node->page;
    Enter(page);
    gui.ScrollView({}, node->scrollPosition, [&] { page.OnDraw(gui); });
}

/// Returns the chosen one.
DebuggerWindow::Node& DebuggerWindow::DrawTabs(Gui& gui, Node& group) {
    for (std::size_t i = 0; i < group.children.size(); ++i) {
        if (i > 0) {
            gui.SameLine();
        }
        if (gui.Tab(group.children[i].name, i == group.chosen)) {
            group.chosen = i;
        }
    }
    return group.children[group.chosen];
}

// Called in each pass, but tells the pages only of a change, the old one first. Closing the window
// is no change, so reopening it on the same page does not call `OnEnter` again.
void DebuggerWindow::Enter(DebuggerPage& page) {
    DebuggerPage* const left = std::exchange(enteredPage, &page);
    if (left == &page) {
        return;
    }
    if (left) {
        left->OnLeave();
    }
    page.OnEnter();
}
