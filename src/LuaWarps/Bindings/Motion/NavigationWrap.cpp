#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "LuaWarps/Bindings/Motion/MotionWraps.h"

void NavigationWrap::Register(Module& module) {
    module.Class<NavMeshData>("NavMeshData");
    module.Class<NavMeshSurface>("NavMeshSurface").Variable<&NavMeshSurface::data>("data");
    module.Record<NavMeshHit>("NavMeshHit")
        .ReadOnly<&NavMeshHit::position>("position")
        .ReadOnly<&NavMeshHit::distance>("distance");

    module.Library("NavMesh")
        .Function<&NavMesh::Raycast>("Raycast", Params("source", "target"))
        .Function<&NavMesh::CalculatePath>("CalculatePath", Params("source", "target"))
        .Function<&NavMesh::SamplePosition>("SamplePosition", Params("source", "maxDistance"))
        .Function<&NavMesh::FindClosestEdge>("FindClosestEdge", Params("source"));
}
