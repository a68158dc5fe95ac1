/*
 * Connects engine toggles to visuals and script callbacks. Both components subscribe to their
 * toggle's value change in `Awake`, and each change first updates the configured targets, then
 * reports an index. `ToggleEx` also handles clicks itself, apart from value changes, and keeps its
 * index once found. `ToggleTextEx` reads the index from the object's name each time it reports.
 */
#include "GamePlay/Widgets/ToggleEx.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/SceneObject.h"
#include "GamePlay/Audio/AudioManager.h"

#include <charconv>
#include <stdexcept>

namespace {

// The whole name must be a decimal number that fits an int: "12" gives 12 and "-3" gives -3, while
// "12a", "+5", " 7" and an empty name give nothing.
std::optional<int> ParseIndex(std::string_view name) {
    int value = 0;
    const char* const end = name.data() + name.size();
    const auto [stop, problem] = std::from_chars(name.data(), end, value);
    return problem == std::errc() && stop == end && !name.empty() ? std::optional(value)
                                                                  : std::nullopt;
}

/// The toggle of the component's object, looked up again while `cached` has none.
Handle<Toggle> FindToggle(const Component& owner, Handle<Toggle>& cached) {
    if (!cached) {
        cached = owner.GetComponent<Toggle>();
    }
    return cached;
}

} // namespace

void ToggleChild::Describe(FieldTable<ToggleChild>& table) {
    table.Field<&ToggleChild::image>("image")
        .Field<&ToggleChild::highlightedSprite>("highlightedSprite")
        .Field<&ToggleChild::disabledSprite>("disabledSprite");
}

void ToggleObjActive::Describe(FieldTable<ToggleObjActive>& table) {
    table.Field<&ToggleObjActive::highlightedGo>("highlightedGo")
        .Field<&ToggleObjActive::disabledGo>("disabledGo");
}

void ToggleChanger::Describe(FieldTable<ToggleChanger>& table) {
    table.Field<&ToggleChanger::changer>("changer")
        .Field<&ToggleChanger::highlightedIndex>("highlightedIndex")
        .Field<&ToggleChanger::disabledIndex>("disabledIndex");
}

DEFINE_TYPE(ToggleEx) {
    table.Field<&ToggleEx::clickSound>("clickSound")
        .Field<&ToggleEx::toggle>("toggle")
        .Field<&ToggleEx::children>("children")
        .Field<&ToggleEx::childrenObj>("childrenObj")
        .Field<&ToggleEx::changers>("changers")
        .Callbacks<&ToggleEx::callBack, &ToggleEx::disAbleCallBack, &ToggleEx::clickCallBack>();
}

Handle<Toggle> ToggleEx::GetToggle() {
    return FindToggle(*this, toggle);
}

int ToggleEx::GetIndex() {
    // -1 stands for an index not yet found. An object named "3" gets 3 wherever it stands; one
    // named "Tab" gets its sibling index at the time of this first call.
    if (_index == -1) {
        _index = ParseIndex(GetSceneObject().GetName()).value_or(GetTransform().GetSiblingIndex());
    }
    return _index;
}

// Replaces all three callbacks and does not replay the current state: a handler set after `Awake`
// first hears of the next change.
void ToggleEx::Init(Callback<void(int)> handler, Callback<void(int)> disableHandler,
                    Callback<void(int, bool)> clickHandler) {
    callBack = std::move(handler);
    disAbleCallBack = std::move(disableHandler);
    clickCallBack = std::move(clickHandler);
}

void ToggleEx::Awake() {
    if (const Handle<Toggle> own = GetToggle()) {
        own->onValueChanged->AddListener({this, &ToggleEx::OnTabChanged});
        // Applies the state the toggle starts in, which raises no change event of its own. A
        // callback that is already set for that state is told too.
        OnTabChanged(own->IsOn());
    }
}

void ToggleEx::OnTabChanged(bool b) {
    // The records are the scripts' to change from a callback: walk copies.
    for (const ToggleChild& child : std::vector(children)) {
        if (child.image) {
            child.image->SetSprite(b ? child.highlightedSprite : child.disabledSprite);
        }
    }
    for (const ToggleObjActive& child : std::vector(childrenObj)) {
        if (child.disabledGo) {
            child.disabledGo->SetActive(!b);
        }
        if (child.highlightedGo) {
            child.highlightedGo->SetActive(b);
        }
    }
    for (const ToggleChanger& child : std::vector(changers)) {
        if (child.changer) {
            child.changer->ChangeToIndex(b ? child.highlightedIndex : child.disabledIndex);
        }
    }
    // The index is only fixed when someone is told it: the first run comes before the object
    // has its name and place.
    if (const Callback<void(int)>& told = b ? callBack : disAbleCallBack) {
        told(GetIndex());
    }
}

void ToggleEx::OnPointerClick(const Ref<PointerEventData>& /*event*/) {
    if (!clickSound.empty()) {
        AudioManager::GetInstance()->PlayAudio2D(clickSound, 1);
    }
    if (clickCallBack) {
        // A missing toggle is reported as not interactable, and the click is still passed on.
        const Handle<Toggle> own = GetToggle();
        clickCallBack(GetIndex(), own && own->IsInteractable());
    }
}

void ToggleTextEx::ToggleTextChild::Describe(FieldTable<ToggleTextChild>& table) {
    table.Field<&ToggleTextChild::text>("text")
        .Field<&ToggleTextChild::highlightedColor>("highlightedColor")
        .Field<&ToggleTextChild::disabledColor>("disabledColor");
}

DEFINE_TYPE(ToggleTextEx) {
    table.Field<&ToggleTextEx::toggle>("toggle")
        .Field<&ToggleTextEx::children>("children")
        .Callbacks<&ToggleTextEx::callBack>();
}

Handle<Toggle> ToggleTextEx::GetToggle() {
    return FindToggle(*this, toggle);
}

// Only subscribes, unlike `ToggleEx`: the texts keep their own colours and no callback runs until
// the toggle first changes.
void ToggleTextEx::Awake() {
    if (const Handle<Toggle> own = GetToggle()) {
        own->onValueChanged->AddListener({this, &ToggleTextEx::OnTabChanged});
    }
}

void ToggleTextEx::OnTabChanged(bool b) {
    for (const ToggleTextChild& child : std::vector(children)) {
        if (child.text) {
            child.text->SetColor(b ? child.highlightedColor : child.disabledColor);
        }
    }
    // Turning off only recolours. Turning on with no callback set never reads the name, so an
    // object without a number is accepted then. When the name is rejected, the texts have already
    // been recoloured.
    if (b && callBack) {
        const std::optional<int> index = ParseIndex(GetSceneObject().GetName());
        if (!index) {
            throw std::invalid_argument("a text toggle's object is named by its index, not '" +
                                        GetSceneObject().GetName() + "'");
        }
        callBack(*index);
    }
}
