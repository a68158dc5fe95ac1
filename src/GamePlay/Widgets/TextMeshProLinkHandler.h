#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/Events/EventHandlers.h"
#include "Engine/UI/SdfText.h"

/// Reports a click on a link of the distance-field label on its object, with the link's id. Owned
/// by its scene object; main thread.
class TextMeshProLinkHandler final : public Component, public IPointerClickHandler {
    DECLARE_TYPE(TextMeshProLinkHandler, Component)

public:
    Callback<void(std::string)> onHrefClick;

    /// Also for the scripts, with an event of their own: a click outside every link does nothing.
    void OnPointerClick(const Ref<PointerEventData>& event) override;

    void Awake() override;

private:
    Handle<SdfText> text;
};
