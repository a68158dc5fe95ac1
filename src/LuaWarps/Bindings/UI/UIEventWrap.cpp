/*
 * Publishes one script class per event payload type, all stamped out by a single template.
 */
#include "Engine/UI/Events/BaseEventData.h"
#include "Engine/UI/Events/UIEvent.h"
#include "LuaWarps/Bindings/UI/UIWraps.h"

namespace {

// Invoke has one label, so a payload of two or more types would need more: Publish<bool> yields
// "value", Publish<> none. The `template` keyword is required because the chained type depends on
// Args.
template <class... Args>
void Publish(Module& module, std::string_view name) {
    using T = UIEvent<Args...>;
    module.Class<T>(name)
        .template Function<&T::AddListener>("AddListener", Params("listener"))
        .template Function<&T::RemoveListener>("RemoveListener", Params("listener"))
        .template Function<&T::RemoveAllListeners>("RemoveAllListeners")
        .template Function<&T::Invoke>("Invoke", sizeof...(Args) == 0 ? Params() : Params("value"));
}

} // namespace

void UIEventWrap::Register(Module& module) {
    Publish<>(module, "Event");
    Publish<bool>(module, "Event_bool");
    Publish<float>(module, "Event_float");
    Publish<std::string>(module, "Event_string");
    Publish<Vector2>(module, "Event_Vector2");
    Publish<Ref<BaseEventData>>(module, "Event_BaseEventData");
}
