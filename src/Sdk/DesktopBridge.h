#pragma once

#include "Sdk/NativeBridge.h"

namespace Sdk {

/// Plays the phone's native side on a desktop, so that the Android branches run here. It answers
/// what a desktop can answer truthfully; every other call does nothing and gives null.
class DesktopBridge : public NativeBridge {
public:
    NativeValue CallActivity(std::string_view method, const NativeArguments& arguments) override;
    NativeValue CallStatic(std::string_view javaClass, std::string_view method,
                           const NativeArguments& arguments) override;
};

} // namespace Sdk
