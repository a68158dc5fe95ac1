/*
 * Lists the fields of NavMeshData, all inherited from NavMeshSource, under their member names. The
 * query is not among them, because OnFieldsSet bakes it from these values.
 */
#include "Engine/Navigation/NavMeshData.h"

#include "Engine/Base/FieldTable.h"

inline namespace Engine {

DEFINE_TYPE(NavMeshData) {
    table.Field<&NavMeshData::floors>("floors")
        .Field<&NavMeshData::vertices>("vertices")
        .Field<&NavMeshData::triangles>("triangles")
        .Field<&NavMeshData::obstacles>("obstacles")
        .Field<&NavMeshData::agentRadius>("agentRadius")
        .Field<&NavMeshData::agentHeight>("agentHeight")
        .Field<&NavMeshData::agentClimb>("agentClimb")
        .Field<&NavMeshData::agentSlope>("agentSlope")
        .Field<&NavMeshData::cellSize>("cellSize");
}

} // namespace Engine
