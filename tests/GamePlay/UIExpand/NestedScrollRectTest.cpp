#include "GamePlay/UIExpand/NestedScrollRect.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/SceneObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// Stands in for the looping list: it writes down what reaches it and whether its scroll view
/// was on at that moment. It may destroy itself from its end-drag handler.
class ListDouble : public OuterLoopList {
    DECLARE_TYPE(ListDouble, OuterLoopList)

public:
    Handle<ScrollRect> GetScrollRect() const override { return view; }
    void OnBeginDrag(const Ref<PointerEventData>&) override { Note("begin"); }
    void OnDrag(const Ref<PointerEventData>&) override { Note("drag"); }
    void OnEndDrag(const Ref<PointerEventData>&) override {
        Note("end");
        if (destroyOnEnd) {
            Object::DestroyImmediate(Handle<SceneObject>(GetSceneObject()));
        }
    }

    Handle<ScrollRect> view;
    std::vector<std::string> heard;
    bool destroyOnEnd = false;

private:
    void Note(std::string what) {
        heard.push_back(what + (view && view->IsEnabled() ? "" : " (view off)"));
    }
};

DEFINE_TYPE(ListDouble) {}

Ref<PointerEventData> Delta(float x, float y) {
    const auto event = MakeRef<PointerEventData>();
    event->delta = {x, y};
    return event;
}

/// A list sideways with a vertical view inside it, found by the nested component on its own.
struct Nest {
    Nest() {
        list = outer->AddComponent<ListDouble>();
        list->view = outer->AddComponent<ScrollRect>();
        inner->GetTransform().SetParent(outer->GetTransform(), false);
        own = inner->AddComponent<ScrollRect>();
        nested = inner->AddComponent<NestedScrollRect>();
    }
    ~Nest() { Object::DestroyImmediate(outer); }

    const Handle<SceneObject> outer = SceneObject::Create("List");
    const Handle<SceneObject> inner = SceneObject::Create("Strip");
    Handle<ListDouble> list;
    Handle<ScrollRect> own;
    Handle<NestedScrollRect> nested;
};

TEST(NestedScrollRect, FindsItsViewAndTheListAroundIt) {
    const Nest nest;
    EXPECT_EQ(nest.nested->thisScrollRect, nest.own);
    EXPECT_EQ(nest.nested->anotherScrollRect, nest.list);
}

// A sideways drag goes to the list, twice each (its view, then itself), with the own view off;
// a vertical one, and one at exactly 45 degrees, stays with the own view and the list's view off.
TEST(NestedScrollRect, GivesEachGestureToOneViewByItsDirection) {
    const Nest nest;
    nest.nested->thisIsUpAndDown = false; // not read
    nest.nested->OnBeginDrag(Delta(5, 2));
    EXPECT_FALSE(nest.own->IsEnabled());
    EXPECT_TRUE(nest.list->view->IsEnabled());
    nest.nested->OnDrag(Delta(0, 9));
    nest.nested->OnEndDrag(Delta(0, 9));
    EXPECT_EQ(nest.list->heard, (std::vector<std::string>{"begin", "drag", "end"}));
    EXPECT_TRUE(nest.own->IsEnabled() && nest.list->view->IsEnabled());

    for (const auto& delta : {Delta(1, 5), Delta(-3, 3)}) {
        nest.list->heard.clear();
        nest.nested->OnBeginDrag(delta);
        EXPECT_TRUE(nest.own->IsEnabled());
        EXPECT_FALSE(nest.list->view->IsEnabled());
        nest.nested->OnDrag(Delta(9, 0));
        nest.nested->OnEndDrag(Delta(9, 0));
        EXPECT_TRUE(nest.list->heard.empty());
        EXPECT_TRUE(nest.own->IsEnabled() && nest.list->view->IsEnabled());
    }
}

// The list's handler ends the list, and with it the nested view, in the middle of the end drag.
TEST(NestedScrollRect, OutlivesAListThatEndsFromItsHandler) {
    const Nest nest;
    const Handle<NestedScrollRect> nested = nest.nested;
    nest.list->destroyOnEnd = true;
    nested->OnBeginDrag(Delta(5, 0));
    nested->OnEndDrag(Delta(5, 0));
    EXPECT_FALSE(nest.list);
    EXPECT_FALSE(nested);
}

// Without a list around it, every drag stays with the own view.
TEST(NestedScrollRect, WithoutAListKeepsEveryDrag) {
    const Handle<SceneObject> object = SceneObject::Create("Alone");
    const Handle<ScrollRect> own = object->AddComponent<ScrollRect>();
    const Handle<NestedScrollRect> nested = object->AddComponent<NestedScrollRect>();
    EXPECT_FALSE(nested->anotherScrollRect);
    nested->OnBeginDrag(Delta(5, 0));
    EXPECT_TRUE(own->IsEnabled());
    nested->OnDrag(Delta(5, 0));
    nested->OnEndDrag(Delta(5, 0));
    Object::DestroyImmediate(object);
}

} // namespace
