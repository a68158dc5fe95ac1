/*
 * Registers the type with no fields or callbacks of its own.
 */
#include "GamePlay/Widgets/GraphicRaycasterTrigger.h"

#include "Engine/Base/FieldTable.h"

DEFINE_TYPE(GraphicRaycasterTrigger) {}
