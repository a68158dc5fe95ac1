#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Layout/GridLayout.h"
#include "Engine/UI/RectTransform.h"
#include "GamePlay/UIExpand/InfinityGridLayoutGroup.h"
#include "GamePlay/UIExpand/UnfixedTableView.h"
#include "Support/Allocations.h"
#include "Support/Rects.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>

namespace {

using Bench::AddChild;
using Bench::AddRect;
using UIExpand::TableViewCell;
using UIExpand::UnfixedTableView;

/// A chat 100 high of rows 20 high, scrolled a row a step: five or six cells are live wherever it
/// stands.
class Chat {
public:
    explicit Chat(int rows) {
        AddRect(root, {100, 100});
        view = root->AddComponent<UnfixedTableView>();
        view->horizontal = false;
        view->inertia = false;
        view->movementType = ScrollMovement::Unrestricted;
        view->content = AddRect(AddChild(root, "Content"), {100, 100});
        const Handle<SceneObject> cell = AddChild(root, "Cell");
        AddRect(cell, {100, 20});
        view->cellTemp = cell->AddComponent<TableViewCell>();
        view->numOfCell = rows;
        // As the first frame would: it starts listening to its own scrolling.
        view->Start();
        view->ReloadData();
        // Far enough up that the content is long and the row a step reveals is a new one.
        for (int step = 0; step < 400; ++step) {
            Step();
        }
    }

    ~Chat() { Object::DestroyImmediate(root); }

    /// A row further up, turning back down after 160 rows and up again near the newest.
    void Step() {
        if (y <= -4000 || y >= -100) {
            up = y >= -100;
        }
        y += up ? -25.0f : 25.0f;
        view->content->SetAnchoredPosition({0, y});
        view->onValueChanged->Invoke(Vector2());
    }

    const Handle<SceneObject> root = SceneObject::Create("Chat");
    Handle<UnfixedTableView> view;
    float y = 0;
    bool up = true;
};

void ChatScroll(benchmark::State& state) {
    Chat chat(static_cast<int>(state.range(0)));
    {
        const Bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            chat.Step();
        }
    }
    state.counters["liveCells"] = static_cast<double>(chat.view->GetLiveCells().size());
}
BENCHMARK(ChatScroll)->Arg(1000)->Arg(100000);

const Bench::Ratio chatScaling("a chat scroll step in 100,000 rows / in 1,000", "ChatScroll/100000",
                               "ChatScroll/1000", Bench::AtMost(1.5));
const Bench::Counter chatGarbage("allocations of a warm chat scroll step", "ChatScroll/100000",
                                 "allocations", Bench::AtMost(0));
const Bench::Counter chatCells("live cells while scrolling a chat of 100,000", "ChatScroll/100000",
                               "liveCells", Bench::AtMost(6));
const Bench::Counter chatSmallCells("live cells while scrolling a chat of 1,000", "ChatScroll/1000",
                                    "liveCells", Bench::AtMost(6));

/// A grid of three columns of 100 by 100 under a window 800 high, moved a row a render.
void GridRender(benchmark::State& state) {
    const int amount = static_cast<int>(state.range(0));
    const Handle<SceneObject> root = SceneObject::Create("Grid");
    AddRect(root, {330, 800});
    const Handle<ScrollRect> scroll = root->AddComponent<ScrollRect>();
    scroll->movementType = ScrollMovement::Unrestricted;
    const Handle<SceneObject> content = AddChild(root, "Content");
    scroll->content = AddRect(content, {330, 800});
    const Handle<GridLayout> grid = content->AddComponent<GridLayout>();
    grid->SetCellSize({100, 100});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    AddRect(AddChild(content, "0"), {100, 100});
    const Handle<InfinityGridLayoutGroup> layout = content->AddComponent<InfinityGridLayoutGroup>();
    layout->SetAmount(amount, 0);
    const int rows = amount / 3;
    int row = rows / 2;
    for (auto _ : state) {
        row = row >= rows / 2 + 100 ? rows / 2 : row + 1;
        scroll->content->SetAnchoredPosition({0, 110.0f * static_cast<float>(row)});
        scroll->onValueChanged->Invoke(Vector2());
    }
    Object::DestroyImmediate(root);
}
BENCHMARK(GridRender)->Arg(1000)->Arg(100000);

const Bench::Ratio gridScaling("a grid render of 100,000 items / of 1,000", "GridRender/100000",
                               "GridRender/1000", Bench::AtMost(1.5));

} // namespace
