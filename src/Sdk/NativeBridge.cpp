/*
 * Owns the process's single bridge and hands native messages over to the main loop.
 */
#include "Sdk/NativeBridge.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Variant.h"
#include "Engine/Scene/Loop.h"
#include "Engine/Scene/SceneObject.h"
#include "Sdk/DesktopBridge.h"

namespace Sdk {
namespace {

std::unique_ptr<NativeBridge> installed;

} // namespace

NativeBridge& NativeBridge::Get() {
    if (!installed) {
        installed = std::make_unique<DesktopBridge>();
    }
    return *installed;
}

void NativeBridge::Install(std::unique_ptr<NativeBridge> bridge) {
    // Destroys the previous bridge, so references from an earlier Get dangle. After a null, the
    // next Get makes a DesktopBridge.
    installed = std::move(bridge);
}

void NativeBridge::SendMessage(std::string objectName, std::string method, std::string text) {
    // Captures copies, because the parameters are gone when this runs.
    Loop::Post([=] {
        const Handle<SceneObject> receiver = SceneObject::Find(objectName);
        if (!receiver || !receiver->SendMessage(method, text)) {
            Log::Warning("The native message {} has no receiver on {}", method, objectName);
        }
    });
}

} // namespace Sdk
