/*
 * Registers the abstract base of the step-driven components, which has no fields.
 */
#include "GamePlay/Battle/StepDrivenController.h"

#include "Engine/Base/FieldTable.h"

DEFINE_TYPE(StepDrivenController) {}
