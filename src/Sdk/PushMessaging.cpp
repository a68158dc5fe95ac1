/*
 * Names a dependency status for people to read; the texts are literals, so the caller may keep the
 * pointer.
 */
#include "Sdk/PushMessaging.h"

namespace Sdk {

const char* ToString(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::Disabled: return "Disabled";
    case DependencyStatus::Missing: return "Missing";
    case DependencyStatus::Outdated: return "Outdated";
    case DependencyStatus::Unavailable: break;
    }
    return "Unavailable";
}

} // namespace Sdk
