/*
 * Registers the template's fields under their names and finds an element's component by position,
 * keeping a negative index apart from one past the end.
 */
#include "GamePlay/UIExpand/UIPrefab.h"

#include "Engine/Base/FieldTable.h"

#include <fmt/format.h>

#include <stdexcept>

namespace UIExpand {

void UIElementInfo::Describe(FieldTable<UIElementInfo>& table) {
    table.Field<&UIElementInfo::CustomName>("CustomName")
        .Field<&UIElementInfo::Component>("Component");
}

DEFINE_TYPE(UIPrefab) {
    table.Field<&UIPrefab::m_UIElements>("m_UIElements")
        .Field<&UIPrefab::InstanceID>("InstanceID")
        .Field<&UIPrefab::tableName>("tableName")
        .Field<&UIPrefab::luaFileGUID>("luaFileGUID");
}

Handle<Engine::Component> UIPrefab::GetComponentByIndex(int index) const {
    if (index < 0) {
        throw std::out_of_range(fmt::format("no template element at index {}", index));
    }
    const std::vector<UIElementInfo>& elements = m_UIElements->items;
    // The negative case has already thrown, so the cast cannot turn it into a huge index that
    // would pass as past the end.
    const auto at = static_cast<std::size_t>(index);
    return at < elements.size() ? elements[at].Component : nullptr;
}

} // namespace UIExpand
