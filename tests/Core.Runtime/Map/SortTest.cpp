#include "Core.Runtime/Map/CameraViewerRect.h"
#include "Core.Runtime/Map/QuadTree.h"
#include "Core.Runtime/Map/SortMark.h"
#include "Core.Runtime/Map/SortMgr.h"
#include "Core.Runtime/Map/SortNode.h"
#include "Core.Runtime/Resources/UseResources.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Support/Frames.h"

#include <gmock/gmock.h>

#include <chrono>
#include <deque>
#include <optional>

namespace {

using namespace Testing;

// ---- The quadtree

/// Nodes with their corners at the given points, owned for the test.
struct Nodes {
    SortNode& Add(float x, float y) { return all.emplace_back(Rect{x, y, 1, 1}, 0, true); }
    std::deque<SortNode> all;
};

std::vector<SortNode*> Found(const QuadTree& tree, Rect view) {
    std::vector<SortNode*> found;
    tree.GetOverlapNode(view, found);
    return found;
}

TEST(QuadTree, SplitsAtCapacityAndDropsWhatNoChildHolds) {
    QuadTree root(SortMgr::mapRect);
    Nodes nodes;
    SortNode& outside = nodes.Add(-10, 100);
    root.AddSortNode(outside);
    for (int i = 1; i < QuadTree::capacity - 1; ++i) {
        root.AddSortNode(nodes.Add(static_cast<float>(i * 100), 10));
    }
    EXPECT_EQ(outside.parentTrees, std::vector<QuadTree*>{&root}) << "49 do not split the root";
    root.AddSortNode(outside);
    EXPECT_EQ(outside.parentTrees, std::vector<QuadTree*>{&root}) << "a repeat is not taken";
    SortNode& centre = nodes.Add(2560, 2560);
    root.AddSortNode(centre);

    EXPECT_TRUE(outside.parentTrees.empty()) << "the 50th splits it, and no child holds (-10, 100)";
    EXPECT_FALSE(outside.UpdateRect(outside.rect, root));
    ASSERT_EQ(centre.parentTrees.size(), 1u);
    EXPECT_EQ(centre.parentTrees[0]->rect, (Rect{2560, 2560, 2560, 2560})) << "the centre is ru's";
    EXPECT_THAT(Found(root, {2559, 2559, 2, 2}), testing::ElementsAre(&centre));
    EXPECT_THAT(Found(root, {2500, 0, 100, 0}), testing::IsEmpty());
    EXPECT_EQ(Found(root, SortMgr::mapRect).size(), QuadTree::capacity - 1u);
}

TEST(QuadTree, KeepsEveryNodeOnOneCornerAndMovesOnlyThoseThatLeaveTheirCell) {
    QuadTree root(SortMgr::mapRect);
    Nodes nodes;
    for (int i = 0; i < 60; ++i) {
        root.AddSortNode(nodes.Add(100.5f, 200.25f));
    }
    EXPECT_EQ(Found(root, {100, 200, 1, 1}).size(), 60u);
    // One that came after the last split lies in a leaf at the greatest depth, below all the cells
    // on its way there.
    SortNode& first = nodes.all.back();
    EXPECT_EQ(first.parentTrees.size(), static_cast<std::size_t>(QuadTree::maxDepth));

    EXPECT_FALSE(first.UpdateRect({100.6f, 200.3f, 1, 1}, root)) << "still in its leaf";
    ASSERT_TRUE(first.UpdateRect({4000, 10, 1, 1}, root));
    EXPECT_TRUE(first.parentTrees.empty());
    root.AddSortNode(first);
    EXPECT_THAT(Found(root, {3999, 9, 2, 2}), testing::ElementsAre(&first));
    EXPECT_EQ(Found(root, {100, 200, 1, 1}).size(), 59u);
}

// ---- The sorter

/// A box of bounds (2, 1, 1) with its base at the object's position.
Ref<Mesh> Box() {
    const Ref<Mesh> mesh = MakeRef<Mesh>();
    mesh->SetVertices({{-1, 0, 0}, {1, 1, 0}, {1, 0, 1}});
    mesh->SetTriangles({0, 1, 2});
    return mesh;
}

Handle<MeshRenderer> AddBox(SceneObject& object) {
    object.AddComponent<MeshFilter>()->SetMesh(Box());
    return object.AddComponent<MeshRenderer>();
}

/// A mark whose ground rectangle, with the default pivot, is (x - 1, z - 0.71, 2, 1.42).
Handle<SortMark> Mark(float x, float z, bool isStatic = true) {
    const Handle<SceneObject> object = SceneObject::Create("Marked");
    object->GetTransform().SetPosition({x, 0, z});
    AddBox(*object)->sortingOrder = 5;
    const Handle<SortMark> mark = object->AddComponent<SortMark>();
    mark->isStatic = isStatic;
    mark->Init();
    return mark;
}

int OrderOf(const Handle<SortMark>& mark) {
    return mark->com.back()->sortingOrder;
}

class Sorting : public testing::Test {
protected:
    Sorting() {
        FakeGameClient::Install().SetDynamicSortOrder(true);
        UnityMain::Instance();
        // The view on the ground, by hand: D = 10 / cos 45° = 14.14 puts the centre at (50, 0,
        // 50); w = D tan(30° × 16/9) = 18.97 and w / k = 10.67 give the corners; the far ones
        // meet the ground at z = 111.82, x from -27.72 to 127.72, the near right one at (60.81,
        // 41.4): 98.14 deep. The view is (-28.22, 13.69, 155.93, 98.14).
        const Handle<SceneObject> eye = SceneObject::Create("Main Camera");
        eye->GetTransform().SetPosition({50, 10, 40});
        eye->GetTransform().SetEulerAngles({45, 0, 0});
        camera = eye->AddComponent<Camera>();
        // It only has to be looked through.
        camera->SetEnabled(false);
    }

    /// Runs frames until every mark is blue, and then until their renderers have the orders.
    static void Settle(const std::vector<Handle<SortMark>>& marks) {
        ASSERT_TRUE(RunUntil([&] {
            return std::ranges::all_of(marks,
                                       [](auto& mark) { return mark->color == Color::Blue(); });
        }));
        RunFrames(2);
    }

    Handle<Camera> camera;
};

TEST_F(Sorting, OrdersBackToFrontAndLowersTheFurtherOfTwoThatOverlap) {
    // With 7 in view, the orders are 7 - trunc((y - 13.69) / 98.14 × 7), and for the second of
    // two that overlap at one order, one less for whichever lies further back.
    struct Case {
        const char* name;
        float x, y;
        bool isStatic;
        int order;
    };
    const std::vector<Case> cases{
        {"front", 0, 20, true, 7},      // 0.45
        {"second", 10, 40, true, 6},    // 1.88
        {"behind", 20, 61, true, 3},    // 3.37, placed after "middle", which it overlaps
        {"middle", 20, 60, true, 4},    // 3.30
        {"far", 30, 100, true, 1},      // 6.16
        {"nearer", 40, 81, true, 2},    // 4.80, gives way to "later", which lies nearer
        {"later", 40.5f, 80, false, 3}, // 4.73
        {"out of view", 0, 5, true, 0},
    };
    std::vector<Handle<SortMark>> marks;
    for (const Case& each : cases) {
        marks.push_back(Mark(each.x, each.y + 0.71f, each.isStatic));
    }
    marks[3]->sortOffset = 10;
    Settle({marks.begin(), marks.end() - 1});

    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(OrderOf(marks[i]) - marks[i]->sortOffset, cases[i].order) << cases[i].name;
    }
    EXPECT_EQ(OrderOf(marks[3]), 14) << "with its offset";
    EXPECT_EQ(marks.back()->color, Color::Red());
    const Rect middle = marks[3]->GetRect();
    EXPECT_FLOAT_EQ(middle.x, 19);
    EXPECT_FLOAT_EQ(middle.y, 60);
    EXPECT_FLOAT_EQ(middle.width, 2);
    EXPECT_FLOAT_EQ(middle.height, 1.42f);
    EXPECT_EQ(marks.back()->originOrder, 5);

    // A static mark that moves keeps its order in that frame, and takes the new one later.
    marks[1]->GetTransform().SetPosition({-10, 0, 105.71f});
    RunFrames();
    EXPECT_EQ(OrderOf(marks[1]), 6);
    EXPECT_TRUE(RunUntil([&] { return OrderOf(marks[1]) == 1; })) << "6.51, beside \"far\"";
    // A dynamic one follows its object.
    marks[6]->GetTransform().SetPosition({0, 0, 20.71f});
    EXPECT_TRUE(RunUntil([&] { return OrderOf(marks[6]) == 7 && OrderOf(marks[0]) == 6; }))
        << "it overlaps \"front\" at the same depth, and comes later";
}

TEST_F(Sorting, OrdersSixtyMarksOnOneCorner) {
    std::vector<Handle<SortMark>> marks;
    for (int i = 0; i < 60; ++i) {
        marks.push_back(Mark(50, 20.71f));
    }
    Settle(marks);
    std::vector<int> orders;
    for (const Handle<SortMark>& mark : marks) {
        orders.push_back(OrderOf(mark));
    }
    // Each overlaps every other, and gives way to the next: from 60 - trunc(3.86) down by one.
    std::ranges::sort(orders);
    EXPECT_EQ(orders.front(), -2);
    EXPECT_EQ(orders.back(), 57);
    EXPECT_EQ(std::ranges::adjacent_find(orders), orders.end());
}

TEST_F(Sorting, AMarkAnswersForItsOwnNodeWhateverItsIdSays) {
    const Handle<SortMark> kept = Mark(0, 20.71f);
    const Handle<SortMark> other = Mark(10, 40.71f);
    const Handle<SortMark> bare = SceneObject::Create("Bare")->AddComponent<SortMark>();
    const Handle<SceneObject> holder = SceneObject::Create("Holder");
    const Handle<MeshRenderer> gone = AddBox(*holder);
    const Handle<SortMark> holey = Mark(20, 60.71f, false);
    holey->com = {nullptr, gone, holey->com[0]};
    Object::DestroyImmediate(holder);
    Settle({kept, other, holey});
    EXPECT_EQ(OrderOf(kept), 3);
    EXPECT_EQ(OrderOf(holey), 2) << "3 - trunc(1.42)";

    const std::string otherId = other->sortNodeId;
    other->sortNodeId = kept->sortNodeId;
    other->sortOffset = 100;
    RunFrames();
    EXPECT_EQ(OrderOf(other), 103) << "the order of the node that the id names";
    Object::DestroyImmediate(other->GetSceneObject());
    EXPECT_EQ(SortMgr::Get()->FindNode(otherId), nullptr);
    ASSERT_NE(SortMgr::Get()->FindNode(kept->sortNodeId), nullptr);

    kept->sortNodeId = "no such node";
    RunFrames();
    EXPECT_EQ(OrderOf(kept), 0);
    EXPECT_EQ(SortMgr::Get()->FindNode(bare->sortNodeId), nullptr) << "it has no renderers";
    EXPECT_EQ(bare->color, Color::Red());

    // A mark that loses its renderers loses its node, and orders nothing when it has them again.
    const std::string holeyId = holey->sortNodeId;
    const std::vector<Handle<Renderer>> renderers = std::exchange(holey->com, {});
    RunFrames();
    EXPECT_EQ(SortMgr::Get()->FindNode(holeyId), nullptr);
    holey->com = renderers;
    RunFrames(3);
    EXPECT_EQ(OrderOf(holey), 0);
}

TEST_F(Sorting, SortingEndsWithItsDriverAndTheNextMarkStartsItAgain) {
    const Handle<SortMark> mark = Mark(0, 20.71f);
    Settle({mark});
    ASSERT_EQ(OrderOf(mark), 1);
    Object::Destroy(SceneObject::Find("GameMain")->GetComponent<CameraViewerRect>());
    RunFrames(2);
    EXPECT_EQ(OrderOf(mark), 0);
    EXPECT_EQ(SortMgr::Get()->FindNode(mark->sortNodeId), nullptr);

    const Handle<SortMark> later = Mark(10, 20.71f);
    RunFrames();
    EXPECT_NE(later->sortNodeId, "");
    EXPECT_TRUE(SceneObject::Find("GameMain")->GetComponent<CameraViewerRect>());
    Settle({later});
    EXPECT_EQ(OrderOf(later), 1);
    EXPECT_EQ(OrderOf(mark), 0) << "its node ended with the sorting that had it";
}

// ---- Marks by the path of what the loader makes

Project MarkedProject(const std::vector<std::string>& paths) {
    Project project{
        {"Assets/Shared/Box.mesh",
         R"({"vertices": [[-1, 0, 0], [1, 1, 0], [1, 0, 1]], "triangles": [0, 1, 2]})"}};
    const std::string box = R"({"type": "MeshFilter", "mesh": "Assets/Shared/Box.mesh"},
                               {"type": "MeshRenderer"})";
    for (const std::string& path : paths) {
        const bool marked = path.find("Marked") != std::string::npos;
        project[path] =
            R"({"components": [)" + box + (marked ? R"(, {"type": "SortMark"}]})" : "]}");
    }
    return project;
}

TEST(SortingByPath, TheFirstRuleThatMatchesMarksWhatTheLoaderMakes) {
    struct Case {
        std::string path;
        std::size_t marks;
        /// Of the last mark; none for a mark that the template carries.
        std::optional<std::pair<bool, Vector2>> kind = {};
    };
    const std::vector<Case> cases{
        {"Assets/Art/Role/Hero.prefab", 1, {{false, {0, 0}}}},
        {"Assets/Art/Role/Footprint.prefab", 0},
        {"Assets/Art/Role/Footprint/Scene/Building/Hut.prefab", 1, {{true, {0, -0.2f}}}},
        {"Assets/Art/Scene/Tree/Oak.prefab", 1, {{true, {1, 1}}}},
        {"Assets/Art/Scene/TreeMarked.prefab", 1},
        {"Assets/Art/Scene/Decorations/Tree/Pine.prefab", 1, {{true, {0, 0.3f}}}},
        {"Assets/Art/Scene/Decorations/Road/Road.prefab", 1, {{true, {0, -4}}}},
        {"Assets/Art/Scene/Decorations/Stone/Rock.prefab", 1, {{true, {0, 0}}}},
        {"Assets/Art/UI/BuildingStateUI.prefab", 1, {{true, {0, 0}}}},
        {"Assets/Art/City/Goods/Crate.prefab", 1, {{false, {1, 1}}}},
        {"Assets/Art/Scene/Building/City_Build_01.prefab", 1, {{true, {0, 0.5f}}}},
        {"Assets/Art/Scene/Building/Barracks.prefab", 1, {{true, {0, -0.2f}}}},
        {"Assets/Art/Scene/Building/Marked.prefab", 2, {{true, {0, -0.2f}}}},
        {"Assets/Art/UI/Panel.prefab", 0},
    };
    std::vector<std::string> paths;
    for (const Case& each : cases) {
        paths.push_back(each.path);
    }
    const Ref<ResourceHelper> helper = UseResources(MarkedProject(paths));
    GameClient::GetSetting()->SetDynamicSortOrder(true);

    EXPECT_FALSE(helper->LoadGameObject(cases[0].path)->GetComponent<SortMark>())
        << "no mark has started yet";
    Mark(0, 0);
    RunFrames();
    for (const Case& each : cases) {
        const Handle<SceneObject> made = helper->LoadGameObject(each.path, {0, 0, 10}, {});
        const auto marks = made->GetComponents<SortMark>();
        ASSERT_EQ(marks.size(), each.marks) << each.path;
        if (each.kind) {
            EXPECT_EQ(marks.back()->isStatic, each.kind->first) << each.path;
            EXPECT_EQ(marks.back()->pivotOffset, each.kind->second) << each.path;
        }
    }
    // A road piece of bounds height 1 at z = 10: a negative depth, as it comes.
    const Handle<SceneObject> road = helper->LoadGameObject(cases[6].path, {3, 0, 10}, {});
    const Rect rect = road->GetComponent<SortMark>()->GetRect();
    EXPECT_FLOAT_EQ(rect.x, 2);
    EXPECT_FLOAT_EQ(rect.y, 12.84f);
    EXPECT_FLOAT_EQ(rect.height, -5.68f);
}

TEST(SortingByPath, TheLoaderMarksNothingOnceSortingHasEnded) {
    const std::string hero = "Assets/Art/Role/Hero.prefab";
    const Ref<ResourceHelper> helper = UseResources(MarkedProject({hero}));
    GameClient::GetSetting()->SetDynamicSortOrder(true);
    Mark(0, 0);
    RunFrames();
    ASSERT_TRUE(helper->LoadGameObject(hero)->GetComponent<SortMark>());

    Object::DestroyImmediate(SceneObject::Find("GameMain")->GetComponent<CameraViewerRect>());
    EXPECT_FALSE(helper->LoadGameObject(hero)->GetComponent<SortMark>());
    Mark(0, 0);
    RunFrames();
    EXPECT_TRUE(helper->LoadGameObject(hero)->GetComponent<SortMark>()) << "started again";
}

TEST(SortingByPath, NothingSortsWhileTheSettingIsOff) {
    const Ref<ResourceHelper> helper = UseResources(MarkedProject({"Assets/Art/Role/Hero.prefab"}));
    const Handle<SortMark> mark = Mark(0, 20.71f);
    RunFrames(3);
    EXPECT_EQ(mark->sortNodeId, "");
    EXPECT_EQ(OrderOf(mark), 0);
    GameClient::GetSetting()->SetDynamicSortOrder(true);
    EXPECT_FALSE(helper->LoadGameObject("Assets/Art/Role/Hero.prefab")->GetComponent<SortMark>());
    EXPECT_FALSE(SceneObject::Find("GameMain")->GetComponent<CameraViewerRect>());
}

class SortingThreaded : public Sorting {};

TEST_F(SortingThreaded, MarksComeAndGoWhilePassesRunAndSortingEndsUnderAPass) {
    std::deque<Handle<SortMark>> marks;
    int spawned = 0;
    int frame = 0;
    const auto step = [&](bool spawn) {
        for (int i = 0; spawn && i < 30; ++i, ++spawned) {
            const float x = static_cast<float>((spawned * 37) % 150) - 20;
            const float z = static_cast<float>((spawned * 53) % 100) + 10;
            marks.push_back(Mark(x, z, spawned % 5 == 0));
            marks.back()->sortOffset = spawned % 3;
        }
        while (marks.size() > 1200) {
            Object::Destroy(marks.front()->GetSceneObject());
            marks.pop_front();
        }
        for (std::size_t i = frame % 7; i < marks.size(); i += 7) {
            marks[i]->GetTransform().SetPosition(marks[i]->GetTransform().GetPosition() +
                                                 Vector3{0.5f, 0, -0.25f});
        }
        camera->GetTransform().SetPosition({50 + static_cast<float>(frame % 40), 10, 40});
        ++frame;
        RunFrames();
    };
    while (spawned < 3000) {
        step(true);
    }
    EXPECT_GT(std::ranges::count_if(marks, [](auto& mark) { return OrderOf(mark) > 0; }), 0);
    // The last frame queued a pass, which runs or waits while sorting ends.
    Object::Destroy(SceneObject::Find("GameMain")->GetComponent<CameraViewerRect>());
    for (int i = 0; i < 10; ++i) {
        step(false);
    }
    // A static mark keeps its order in a frame in which it moves.
    RunFrames();
    EXPECT_TRUE(
        std::ranges::all_of(marks, [](auto& mark) { return OrderOf(mark) == mark->sortOffset; }));

    // Marks that start now start sorting again, on nodes of their own.
    EXPECT_TRUE(RunUntil([&] {
        step(true);
        return std::ranges::any_of(marks,
                                   [](auto& mark) { return OrderOf(mark) > mark->sortOffset; });
    }));
}

TEST_F(SortingThreaded, FramesOfMovingMarksDoNotWaitForThePassUnderWay) {
    // Marks piled on one corner make a long order pass: each new one pushes all that came before
    // it one order down.
    for (int i = 0; i < 4000; ++i) {
        Mark(50, 20.71f);
    }
    std::vector<Handle<SortMark>> moving;
    for (int i = 0; i < 100; ++i) {
        moving.push_back(
            Mark(static_cast<float>(10 + i % 10 * 8), static_cast<float>(30 + i / 10 * 6), false));
    }
    // Until the frame that sees a pass ordered: its late step queues the next one.
    const auto awaitPass = [&] {
        for (const Handle<SortMark>& mark : moving) {
            mark->color = Color::Red();
        }
        return RunUntil([&] { return moving.front()->color == Color::Blue(); });
    };
    ASSERT_TRUE(awaitPass());
    ASSERT_TRUE(awaitPass());

    // A few frames, so that one of them meets the pass under way even when the worker starts it
    // late.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point queued = Clock::now();
    for (int frame = 0; frame < 3; ++frame) {
        for (const Handle<SortMark>& mark : moving) {
            mark->GetTransform().SetPosition(mark->GetTransform().GetPosition() +
                                             Vector3{0.5f, 0, 0});
        }
        RunFrames();
    }
    const Clock::duration frames = Clock::now() - queued;
    ASSERT_TRUE(awaitPass());
    const Clock::duration pass = Clock::now() - queued;
    const auto ms = [](Clock::duration time) {
        return std::chrono::duration<double, std::milli>(time).count();
    };
    EXPECT_LT(frames * 4, pass) << "the frames took " << ms(frames) << " ms, the pass " << ms(pass)
                                << " ms";
}

} // namespace
