#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/RectTransform.h"
#include "GamePlay/UIExpand/TableView.h"
#include "Support/Rects.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>

namespace {

using Bench::AddChild;
using Bench::AddRect;
using UIExpand::TableView;
using UIExpand::TableViewCell;

/// A vertical list 100 high of rows 20 high, so that five cells are live wherever it stands.
class List {
public:
    explicit List(int rows) {
        AddRect(root, {100, 100});
        view = root->AddComponent<TableView>();
        view->horizontal = false;
        view->inertia = false;
        view->movementType = ScrollMovement::Unrestricted;
        view->content = AddRect(AddChild(root, "Content"), {100, 100});
        const Handle<SceneObject> cell = AddChild(root, "Cell");
        AddRect(cell, {100, 20});
        view->cellTemp = cell->AddComponent<TableViewCell>();
        // As authored with the template: the first layout counts the cells across with it.
        view->cellSize = {100, 20};
        view->numOfCell = rows;
        view->ReloadData();
    }

    ~List() { Object::DestroyImmediate(root); }

    const Handle<SceneObject> root = SceneObject::Create("List");
    Handle<TableView> view;
};

/// One row further on each step, through 200 rows in the middle of the list.
void Scroll(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const List list(rows);
    const int first = rows / 2 - 100;
    int step = 0;
    for (auto _ : state) {
        list.view->SetPositionByIndex(first + step);
        step = (step + 1) % 200;
    }
    state.counters["liveCells"] = list.view->GetAllUsedCells()->GetCount();
}
BENCHMARK(Scroll)->Arg(1000)->Arg(100000);

const Bench::Ratio scaling("a scroll step in 100,000 rows / in 1,000", "Scroll/100000",
                           "Scroll/1000", Bench::AtMost(1.5));
// The same five cells live in both tables, so the steps compare like with like.
const Bench::Counter fewCells("live cells while scrolling 100,000 rows", "Scroll/100000",
                              "liveCells", Bench::AtMost(5));
const Bench::Counter allCells("live cells while scrolling 100,000 rows", "Scroll/100000",
                              "liveCells", Bench::AtLeast(5));
const Bench::Counter fewSmallCells("live cells while scrolling 1,000 rows", "Scroll/1000",
                                   "liveCells", Bench::AtMost(5));
const Bench::Counter allSmallCells("live cells while scrolling 1,000 rows", "Scroll/1000",
                                   "liveCells", Bench::AtLeast(5));

} // namespace
