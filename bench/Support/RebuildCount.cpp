/*
 * Supplies the definition that goes with DECLARE_TYPE, with an empty body.
 */
#include "Support/RebuildCount.h"

#include "Engine/Base/FieldTable.h"

namespace Bench {

DEFINE_TYPE(RebuildCount) {}

} // namespace Bench
