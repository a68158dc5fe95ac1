#pragma once

#include "Engine/Scene/Component.h"

/// A place on a map view where the scripts put things, in `Order`, matching the kinds that
/// `AutoMatchType` allows. A component of the scene; main thread.
class PlacePointInfo final : public Component {
    DECLARE_TYPE(PlacePointInfo, Component)

public:
    int Order = 0;
    int AutoMatchType = 7;
};
