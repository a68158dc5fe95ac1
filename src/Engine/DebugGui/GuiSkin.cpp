/*
 * Registers the skin's font size and three colours in its field table under their member names.
 */
#include "Engine/DebugGui/GuiSkin.h"

#include "Engine/Base/FieldTable.h"

inline namespace Engine {

DEFINE_TYPE(GuiSkin) {
    table.Field<&GuiSkin::fontSize>("fontSize")
        .Field<&GuiSkin::textColor>("textColor")
        .Field<&GuiSkin::buttonColor>("buttonColor")
        .Field<&GuiSkin::boxColor>("boxColor");
}

} // namespace Engine
