#pragma once

#include "Engine/Base/Collections.h"
#include "Engine/Base/EnumInfo.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/SceneObject.h"

namespace UIExpand {

/// The base of the components that switch a widget's looks by one index, alone or through a
/// `UIChangerGroup`. A changer finds its targets on the first apply and keeps that list for its
/// life. Owned by its scene object; main thread.
class UIChangerBase : public Component {
    DECLARE_TYPE(UIChangerBase, Component)

public:
    /// False: the targets are on the changer's own object; true: also on every descendant.
    bool ControlChildren = false;
    /// The index last applied; -1 for none.
    int index = -1;

    virtual void ChangeToIndex(int /*idx*/) {}

protected:
    UIChangerBase() = default;

    /// In hierarchy order, inactive objects included. Warns when there is none.
    template <class T>
    std::vector<Handle<T>> GetTargetComponents() const {
        std::vector<Handle<T>> found = ControlChildren ? GetComponentsInChildren<T>(true)
                                                       : GetSceneObject().GetComponents<T>();
        if (found.empty()) {
            Log::Warning("{} miss component {}", ToString(), ReadableName(typeid(T)));
        }
        return found;
    }

    /// The look at `idx` when there is one and `idx` is not the index already applied; it then
    /// becomes the index. Otherwise none.
    template <class T>
    Ref<T> TakeLook(const Ref<Array<Ref<T>>>& looks, int idx) {
        if (!looks || idx >= looks->GetCount()) {
            return nullptr;
        }
        Ref<T> look = looks->At(idx);
        if (!look || idx == index) {
            return nullptr;
        }
        index = idx;
        return look;
    }

    /// The targets of one kind, looked up on first use.
    template <class T>
    const std::vector<Handle<T>>& TargetsOf(std::optional<std::vector<Handle<T>>>& cache) const {
        if (!cache) {
            cache = GetTargetComponents<T>();
        }
        return *cache;
    }
};

/// A changer over one list of values. It records the index but applies nothing: no changer of the
/// game derives from it.
template <class T>
class UIChanger : public UIChangerBase {
public:
    Ref<Array<T>> values = MakeRef<Array<T>>();

    void ChangeToIndex(int idx) override {
        if (values && idx < values->GetCount() && idx != index && values->At(idx)) {
            index = idx;
        }
    }

protected:
    virtual void SetIndexValue() {}
};

/// The number of looks in a list that a script may have emptied.
template <class T>
int CountOf(const Ref<Array<T>>& looks) {
    return looks ? looks->GetCount() : 0;
}

} // namespace UIExpand
