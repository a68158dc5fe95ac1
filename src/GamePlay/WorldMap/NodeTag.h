#pragma once

#include "Engine/Scene/Component.h"

/// Names a scene object of a map view for the scripts, which alone read it. A component of the
/// scene; main thread.
class NodeTag final : public Component {
    DECLARE_TYPE(NodeTag, Component)

public:
    std::string id;
    int type = 0;
};
