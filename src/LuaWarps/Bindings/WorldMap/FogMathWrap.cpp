/*
 * Exposes the FogMath grid helper to Lua: conversions between grid x and y, grid index and world
 * position, colour and mask queries, and calls that load, add, select and remove grid data. The
 * grid's sizes and counts are bound as fields beside these functions. A script can therefore use
 * the same arithmetic and the same settings as the C++ side.
 */
#include "GamePlay/WorldMap/FogMath.h"
#include "LuaWarps/Bindings/WorldMap/WorldMapWraps.h"

void FogMathWrap::Register(Module& module) {
    // The quoted strings are the names scripts look up, so changing one breaks the scripts that
    // use it even if the C++ member keeps its name. Cells are addressed in three forms, x with y,
    // index, or position, and a function accepts just the form its parameters name. EncodeUV is
    // passed as a value while this function runs, unlike gridW and the other fields, which are
    // bound by member pointer and so refer to the object's current data. No constructor is
    // registered here.
    module.Class<FogMath>("FogMath")
        .Function<&FogMath::Awake>("Awake")
        .Function<&FogMath::GridXY2Index>("GridXY2Index", Params("x", "y"))
        .Function<&FogMath::Index2GridXY>("Index2GridXY", Params("index"))
        .Function<&FogMath::Pos2GridXY>("Pos2GridXY", Params("position"))
        .Function<&FogMath::Pos2Index>("Pos2Index", Params("position"))
        .Function<&FogMath::Index2Pos>("Index2Pos", Params("index"))
        .Function<&FogMath::Pos1Index>("Pos1Index", Params("position"))
        .Function<&FogMath::Pos9Index>("Pos9Index", Params("position"))
        .Function<&FogMath::PosAllotIndex>("PosAllotIndex", Params("position"))
        .Function<&FogMath::IsValidGrid>("IsValidGrid", Params("x", "y"))
        .Function<&FogMath::GetGridState>("GetGridState", Params("x", "y"))
        .Function<&FogMath::GetNeighborMaskValue>("GetNeighborMaskValue",
                                                  Params("x", "y", "isOutGrid"))
        .Function<&FogMath::GetNeighborMaskAngleValue>("GetNeighborMaskAngleValue",
                                                       Params("x", "y", "isOutGrid"))
        .Function<&FogMath::_GetColorByNeighborValue>("_GetColorByNeighborValue",
                                                      Params("maskValue", "maskAngleValue"))
        .Function<&FogMath::GetGridColor>("GetGridColor", Params("x", "y"))
        .Function<&FogMath::GetOutGridColor>("GetOutGridColor", Params("x", "y"))
        .Function<&FogMath::SetMaterailData>("SetMaterailData",
                                             Params("w", "h", "maskData", "maskAngleData"))
        .Function<&FogMath::SetMaterailTextrue>("SetMaterailTextrue",
                                                Params("w", "h", "colors", "seColors"))
        .Function<&FogMath::InitAllGridsColor>("InitAllGridsColor")
        .Function<&FogMath::InitGridData>("InitGridData", Params("grids"))
        .Function<&FogMath::AddGridData>("AddGridData", Params("grids"))
        .Function<&FogMath::AddSelectGridData>("AddSelectGridData", Params("grids"))
        .Function<&FogMath::ClearSelectGridData>("ClearSelectGridData")
        .Function<&FogMath::RemoveGridData>("RemoveGridData", Params("grids"))
        .Function<&FogMath::UpdateFogRect>("UpdateFogRect", Params("minX", "maxX", "minY", "maxY"))
        .Function<&FogMath::CheckInSpecialGrids>("CheckInSpecialGrids", Params("gridId"))
        .Constant("EncodeUV", FogMath::EncodeUV)
        .Variable<&FogMath::gridW>("gridW")
        .Variable<&FogMath::gridH>("gridH")
        .Variable<&FogMath::gridCountX>("gridCountX")
        .Variable<&FogMath::gridCountY>("gridCountY")
        .Variable<&FogMath::fogH>("fogH")
        .Variable<&FogMath::gridAllot>("gridAllot")
        .Variable<&FogMath::fogTiling>("fogTiling");
}
