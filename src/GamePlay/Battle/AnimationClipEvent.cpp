/*
 * Scripts fill a map from event name to callback through `SetCallBack`, and `PostEvent`, which the
 * field table exposes by name, looks its parameter up there and runs what it finds.
 */
#include "GamePlay/Battle/AnimationClipEvent.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Base/FieldTable.h"

#include <fmt/format.h>

#include <stdexcept>

DEFINE_TYPE(AnimationClipEvent) {
    table.Field<&AnimationClipEvent::animation>("animation")
        .Method<&AnimationClipEvent::PostEvent>("PostEvent")
        .Callbacks<&AnimationClipEvent::callBackDict>();
}

void AnimationClipEvent::SetCallBack(const EventCallBack& callback, const std::string& en) {
    callBackDict[en] = callback;
}

void AnimationClipEvent::PostEvent(const std::string& param) {
    const auto found = callBackDict.find(param);
    // Only a missing key throws; an empty callback stored under the name passes this test.
    if (found == callBackDict.end()) {
        throw std::out_of_range(
            fmt::format("'{}' has no callback for the clip event '{}'", GetName(), param));
    }
    // The callback may replace itself, or destroy the component.
    const EventCallBack callback = found->second;
    callback();
}
