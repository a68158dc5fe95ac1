#pragma once

#include "Sdk/NativeBridge.h"

namespace Sdk {

/// A Java class of the application's own, reached through its static methods.
struct PluginClass {
    NativeValue Call(std::string_view method, const NativeArguments& arguments = {}) const {
        return NativeBridge::Get().CallStatic(name, method, arguments);
    }

    std::string_view name;
};

inline constexpr PluginClass devicePlugin{"com.ferrowick.brackenfell.Device"};
inline constexpr PluginClass toolsPlugin{"com.ferrowick.brackenfell.UnityPrivateTools"};

} // namespace Sdk
