#pragma once

#include "Engine/Base/Collections.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "GamePlay/UIExpand/UIChangerGroup.h"

/// Sprites an image shows while its toggle is on and while it is off.
struct ToggleChild {
    static void Describe(FieldTable<ToggleChild>& table);

    Handle<Image> image;
    Ref<Sprite> highlightedSprite;
    Ref<Sprite> disabledSprite;
};

/// Objects shown while the toggle is on and while it is off.
struct ToggleObjActive {
    static void Describe(FieldTable<ToggleObjActive>& table);

    Handle<SceneObject> highlightedGo;
    Handle<SceneObject> disabledGo;
};

/// The indices a changer group takes while the toggle is on and while it is off.
struct ToggleChanger {
    static void Describe(FieldTable<ToggleChanger>& table);

    Handle<UIExpand::UIChangerGroup> changer;
    int highlightedIndex = 0;
    int disabledIndex = 1;
};

/// The game's half of a tab or an option row, beside an engine toggle on the same object: it swaps
/// the looks of the two states, tells the scripts of a change with the toggle's index, and plays a
/// sound and tells them of every click. Owned by its scene object; main thread.
class ToggleEx : public Component, public IPointerClickHandler {
    DECLARE_TYPE(ToggleEx, Component)

public:
    Callback<void(int)> callBack;
    Callback<void(int)> disAbleCallBack;
    /// The index and whether the toggle is interactable: clicks on a locked one come too.
    Callback<void(int, bool)> clickCallBack;
    std::string clickSound;

    Handle<Toggle> toggle;
    std::vector<ToggleChild> children;
    std::vector<ToggleObjActive> childrenObj;
    std::vector<ToggleChanger> changers;

    /// The toggle of the same object, looked up again while there is none.
    Handle<Toggle> GetToggle();

    /// The object's name as a number, else its place among its siblings; found on first use and
    /// kept, whatever the object is later called or wherever it moves.
    int GetIndex();

    void Init(Callback<void(int)> handler, Callback<void(int)> disableHandler,
              Callback<void(int, bool)> clickHandler);

    /// Shows the looks of the state, then tells the scripts.
    void OnTabChanged(bool b);

    void OnPointerClick(const Ref<PointerEventData>& event) override;
    void Awake() override;

private:
    int _index = -1;
};

/// The lighter companion of a toggle that only recolours texts, and tells the scripts the number
/// its object is named by when the toggle turns on. Owned by its scene object; main thread.
class ToggleTextEx : public Component {
    DECLARE_TYPE(ToggleTextEx, Component)

public:
    struct ToggleTextChild {
        static void Describe(FieldTable<ToggleTextChild>& table);

        Handle<Text> text;
        Color highlightedColor = Color::White();
        Color disabledColor = Color::White();
    };

    Callback<void(int)> callBack;
    Handle<Toggle> toggle;
    std::vector<ToggleTextChild> children;

    Handle<Toggle> GetToggle();
    void Init(Callback<void(int)> handler) { callBack = std::move(handler); }

    /// Throws when turned on under a name that is not a number.
    void OnTabChanged(bool b);

    void Awake() override;
};
