/*
 * Registers the type with no fields of its own.
 */
#include "Engine/UI/RectClip.h"

#include "Engine/Base/FieldTable.h"

inline namespace Engine {

DEFINE_TYPE(RectClip) {}

} // namespace Engine
