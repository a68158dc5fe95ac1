#include "Core.Runtime/Packaging/Zip.h"
#include "LuaWarps/Bindings/Packaging/PackagingWraps.h"

void ZipWrap::Register(Module& module) {
    module.Class<Zip>("Zip")
        .Function<&Zip::GetZipFileInfo>("GetZipFileInfo")
        .Function("UnZipFiles",
                  [](ZipFileList& list, Zip::Progress updateCall, Zip::Completion allFinishCall) {
                      Zip::UnZipFiles(list, updateCall, allFinishCall);
                  })
        .Function<&Zip::UnzipStreamingAsset>("UnzipStreamingAsset")
        .Function<&Zip::DoUnObbStreamingAsset>("DoUnObbStreamingAsset")
        .Function<&Zip::Compress>("Compress", Defaults(Zip::defaultBlockSize))
        .Function<&Zip::ZipAssets>("ZipAssets", Defaults(Zip::defaultBlockSize, ""))
        .Function<&Zip::ZipAll>("ZipAll")
        .Constructor<>();
}
