#pragma once

#include "Engine/Base/Collections.h"
#include "Engine/UI/UIComponent.h"

#include <string>

namespace UIExpand {

/// One named widget of a UI template.
struct UIElementInfo {
    static void Describe(FieldTable<UIElementInfo>& table);

    /// What the template's script calls it.
    std::string CustomName;
    Handle<Engine::Component> Component;
};

/// Carried at the root of a UI template, so that the template's script reaches its widgets by
/// index, in the order in which they were authored. A component of the scene, on the main thread;
/// native code reads only the list.
class UIPrefab : public UIComponent {
    DECLARE_TYPE(UIPrefab, UIComponent)

public:
    /// None when the object has a plain transform.
    Handle<RectTransform> GetRect() const { return GetComponent<RectTransform>(); }
    const Ref<List<UIElementInfo>>& GetUIElements() const { return m_UIElements; }
    /// None past the end or for an entry without a component; a negative index throws
    /// `std::out_of_range`.
    Handle<Engine::Component> GetComponentByIndex(int index) const;

    Ref<List<UIElementInfo>> m_UIElements = MakeRef<List<UIElementInfo>>();
    int InstanceID = 0;
    std::string tableName = "self";
    std::string luaFileGUID;
};

} // namespace UIExpand
