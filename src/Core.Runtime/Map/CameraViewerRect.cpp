/*
 * Passes each late update on to the render-order sorter's Update.
 */
#include "Core.Runtime/Map/CameraViewerRect.h"

#include "Core.Runtime/Map/SortMgr.h"
#include "Engine/Base/FieldTable.h"

DEFINE_TYPE(CameraViewerRect) {}

void CameraViewerRect::LateUpdate() {
    SortMgr::Get()->Update();
}
