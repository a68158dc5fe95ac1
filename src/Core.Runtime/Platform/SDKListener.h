#pragma once

#include "Engine/Scene/Component.h"

/// Passes the platform SDK's results on to the scripts, which put it on the scene object that the
/// native side sends "SDKCallBack" to.
class SDKListener : public Component {
    DECLARE_TYPE(SDKListener, Component)

public:
    void SDKCallBack(const std::string& json);
};
