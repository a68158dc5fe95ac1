#pragma once

#include "Engine/Base/EnumInfo.h"
#include "Engine/Scene/Component.h"

namespace UIExpand {

/// The base of the components that drive a set of widgets together. Owned by its scene object;
/// main thread.
class UIGroupBase : public Component {
    DECLARE_TYPE(UIGroupBase, Component)

public:
    /// Where the members come from: listed on the component, or found under its object.
    enum class FindType { Custom = 1, FromChildren = 2 };

    FindType findType = FindType::Custom;
};

ENUM_NAMES(UIGroupBase::FindType, Custom, FromChildren);

} // namespace UIExpand
