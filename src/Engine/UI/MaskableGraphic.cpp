/*
 * Registers the `maskable` flag as a field of the type.
 */
#include "Engine/UI/MaskableGraphic.h"

#include "Engine/Base/FieldTable.h"

inline namespace Engine {

DEFINE_TYPE(MaskableGraphic) {
    table.Field<&MaskableGraphic::maskable>("maskable");
}

} // namespace Engine
