/*
 * Registers two types that add no fields of their own.
 */
#include "GamePlay/UIExpand/GrayImage.h"

#include "Engine/Base/FieldTable.h"

namespace UIExpand {

DEFINE_TYPE(GrayImage) {}
DEFINE_TYPE(GrayText) {}

} // namespace UIExpand
