#include "Core.Runtime/Packaging/Zip.h"
#include "LuaWarps/Bindings/Packaging/PackagingWraps.h"

void ZipWrap::Register(Module& module) {
    module.Class<Zip>("Zip")
        .Function<&Zip::GetZipFileInfo>("GetZipFileInfo", Params("zipJsonFile", "call"))
        .Function("UnZipFiles", Params("updateCall", "allFinishCall"),
                  [](ZipFileList& list, Zip::Progress updateCall, Zip::Completion allFinishCall) {
                      Zip::UnZipFiles(list, updateCall, allFinishCall);
                  })
        .Function<&Zip::UnzipStreamingAsset>(
            "UnzipStreamingAsset", Params("zipFileName", "targetPath", "updateCall", "endCall"))
        .Function<&Zip::DoUnObbStreamingAsset>(
            "DoUnObbStreamingAsset", Params("zipFilePath", "targetPath", "updateCall", "endCall"))
        .Function<&Zip::Compress>("Compress",
                                  Params("source", "zipPath", "zipFileName", "blockCellSize"),
                                  Defaults(Zip::defaultBlockSize))
        .Function<&Zip::ZipAssets>(
            "ZipAssets",
            Params("srcFolder", "targetFolder", "zipFileName", "blockCellSize", "obbUrl"),
            Defaults(Zip::defaultBlockSize, ""))
        .Function<&Zip::ZipAll>("ZipAll", Params("srcFolder", "targetFolder", "zipFileName"))
        .Constructor<>();
}
