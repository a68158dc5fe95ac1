/*
 * Publishes the event system to scripts: the event data objects, the raycasters, the input module
 * and the trigger component. Raycast results come first, since pointer events carry them as fields
 * and both raycast functions return lists of them. Methods that fill a caller's vector in C++ are
 * wrapped in lambdas that return the vector, so scripts get the hits as a result. Types nested in
 * a C++ class are registered by reopening that class's name after the class itself.
 */
#include "Engine/Render/Camera.h"
#include "Engine/UI/Events/CustomInputModule.h"
#include "Engine/UI/Events/EventTrigger.h"
#include "Engine/UI/Events/GraphicRaycaster.h"
#include "LuaWarps/Bindings/UI/UIWraps.h"

void EventSystemWrap::Register(Module& module) {
    module.Enum<MoveDirection>("MoveDirection");
    module.Enum<PointerButton>("PointerButton");

    // The field `sceneObject` is published as `gameObject`, so search for both spellings when
    // renaming either.
    module.Record<RaycastResult>("RaycastResult")
        .Variable<&RaycastResult::sceneObject>("gameObject")
        .Variable<&RaycastResult::camera>("camera")
        .Variable<&RaycastResult::screenPosition>("screenPosition")
        .Variable<&RaycastResult::worldPosition>("worldPosition");

    module.Class<BaseEventData>("BaseEventData")
        .Function<&BaseEventData::Use>("Use")
        .Function<&BaseEventData::Reset>("Reset")
        .Constructor<>()
        .Property<&BaseEventData::IsUsed>("used");

    // The base is passed explicitly, here and for PointerEventData. No constructor is bound for
    // this one, unlike the other two event data classes.
    module.Class<AxisEventData, BaseEventData>("AxisEventData")
        .Variable<&AxisEventData::moveVector>("moveVector")
        .Variable<&AxisEventData::moveDir>("moveDir");

    // The fields bound with ReadOnly, such as `pointerId`, `lastPress` and `hovered`, can be read
    // by scripts but not replaced, while press and drag targets stay writable. The two camera
    // properties have getters only.
    module.Class<PointerEventData, BaseEventData>("PointerEventData")
        .Constructor<>()
        .ReadOnly<&PointerEventData::pointerId>("pointerId")
        .Variable<&PointerEventData::button>("button")
        .Variable<&PointerEventData::position>("position")
        .Variable<&PointerEventData::delta>("delta")
        .Variable<&PointerEventData::pressPosition>("pressPosition")
        .Variable<&PointerEventData::scrollDelta>("scrollDelta")
        .Variable<&PointerEventData::clickTime>("clickTime")
        .Variable<&PointerEventData::clickCount>("clickCount")
        .Variable<&PointerEventData::eligibleForClick>("eligibleForClick")
        .Variable<&PointerEventData::dragging>("dragging")
        .Variable<&PointerEventData::useDragThreshold>("useDragThreshold")
        .ReadOnly<&PointerEventData::pointerEnter>("pointerEnter")
        .Variable<&PointerEventData::pointerPress>("pointerPress")
        .ReadOnly<&PointerEventData::lastPress>("lastPress")
        .Variable<&PointerEventData::pointerDrag>("pointerDrag")
        .Variable<&PointerEventData::pointerCurrentRaycast>("pointerCurrentRaycast")
        .Variable<&PointerEventData::pointerPressRaycast>("pointerPressRaycast")
        .ReadOnly<&PointerEventData::hovered>("hovered")
        .Property<&PointerEventData::GetEnterEventCamera>("enterEventCamera")
        .Property<&PointerEventData::GetPressEventCamera>("pressEventCamera");

    // Each Defaults value stands for the last parameter: SetSelected(object) runs as
    // SetSelected(object, nullptr), and IsPointerOverObject() asks about primaryMouseId.
    // `selected` has no setter, so scripts change the selection through SetSelected.
    module.Class<EventSystem>("EventSystem")
        .Function<&EventSystem::SetSelected>("SetSelected", Params("object", "cause"),
                                             Defaults(nullptr))
        .Function<&EventSystem::IsPointerOverObject>("IsPointerOverObject", Params("pointerId"),
                                                     Defaults(PointerEventData::primaryMouseId))
        .Function("RaycastAll", Params("point"),
                  [](Vector2 point) {
                      // A new vector for each call keeps hits from an earlier query out of the
                      // result. RaycastAll is called on the class, so the lambda takes no self and
                      // the script passes just the point.
                      std::vector<RaycastResult> hits;
                      EventSystem::RaycastAll(point, hits);
                      return hits;
                  })
        .Property<&EventSystem::GetCurrent>("current")
        .Property<&EventSystem::GetSelected>("selected")
        .Variable<&EventSystem::firstSelected>("firstSelected")
        .Variable<&EventSystem::sendNavigationEvents>("sendNavigationEvents")
        .Variable<&EventSystem::dragThreshold>("dragThreshold");

    module.Class<GraphicRaycaster>("GraphicRaycaster")
        .Function("Raycast", Params("point"), [](GraphicRaycaster& self, Vector2 point) {
            // Same pattern as RaycastAll, but for the one raycaster passed as self.
            std::vector<RaycastResult> hits;
            self.Raycast(point, hits);
            return hits;
        });

    // `forceModuleActive` and `allowActivationOnMobileDevice` are two names for one field: set the
    // first to true and the second reads true as well.
    module.Class<CustomInputModule>("CustomInputModule")
        .Variable<&CustomInputModule::horizontalAxis>("horizontalAxis")
        .Variable<&CustomInputModule::verticalAxis>("verticalAxis")
        .Variable<&CustomInputModule::submitButton>("submitButton")
        .Variable<&CustomInputModule::cancelButton>("cancelButton")
        .Variable<&CustomInputModule::inputActionsPerSecond>("inputActionsPerSecond")
        .Variable<&CustomInputModule::repeatDelay>("repeatDelay")
        .Variable<&CustomInputModule::forceModuleActive>("forceModuleActive")
        .Variable<&CustomInputModule::forceModuleActive>("allowActivationOnMobileDevice")
        .Property<&CustomInputModule::GetInputMode>("inputMode")
        .Property<&CustomInputModule::GetFocusedObject>("focusedObject");

    // Opening the class name nests the enum under CustomInputModule, which keeps the general name
    // InputMode out of the module's top level.
    module.Open("CustomInputModule").Enum<CustomInputModule::InputMode>("InputMode");

    // This is the one enum here registered with AlsoNumbers; keep the flag when editing the line.
    module.Enum<EventTriggerType>("EventTriggerType", AlsoNumbers);
    module.Class<EventTrigger>("EventTrigger")
        .Function<&EventTrigger::GetEvent>("GetEvent", Params("type"))
        .Variable<&EventTrigger::triggers>("triggers");

    // Entry is nested under EventTrigger and has a constructor, so scripts can build entries of
    // their own, then fill in `eventID` and `callback`.
    module.Open("EventTrigger")
        .Class<EventTrigger::Entry>("Entry")
        .Constructor<>()
        .Variable<&EventTrigger::Entry::eventID>("eventID")
        .Variable<&EventTrigger::Entry::callback>("callback");
}
