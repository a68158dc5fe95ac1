#pragma once

#include "Engine/Base/Collections.h"
#include "GamePlay/UIExpand/GrayImage.h"
#include "GamePlay/UIExpand/UIGroupBase.h"

namespace UIExpand {

/// Greys out or dims a whole widget with one call, by tinting its member images and texts.
/// Owned by its scene object; main thread.
class UIGrayGroup final : public UIGroupBase {
    DECLARE_TYPE(UIGrayGroup, UIGroupBase)

public:
    Ref<Array<Handle<GrayImage>>> images = MakeRef<Array<Handle<GrayImage>>>();
    Ref<Array<Handle<GrayText>>> texts = MakeRef<Array<Handle<GrayText>>>();

    /// A black tint, or white. Skips members that are gone.
    void SetGray(bool gray);
    /// Throws at the first member that is gone.
    void SetBrightness(float brightness);

private:
    /// Images, then texts. In `FromChildren` mode each list is found on first use and kept, so
    /// later children are not members.
    template <class Apply>
    void ForEachMember(const Apply& apply);

    std::optional<std::vector<Handle<GrayImage>>> _images;
    std::optional<std::vector<Handle<GrayText>>> _texts;
};

} // namespace UIExpand
