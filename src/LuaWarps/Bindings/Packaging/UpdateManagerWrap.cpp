#include "Core.Runtime/Packaging/UpdateManager.h"
#include "LuaWarps/Bindings/Packaging/PackagingWraps.h"

void UpdateManagerWrap::Register(Module& module) {
    module.Class<UpdateManager>("UpdateManager")
        .Function<&UpdateManager::GetInstance>("GetInstance")
        .Function<&UpdateManager::Init>(
            "Init", Params("progressCallback", "messageCallback", "singleCompleteCallback"))
        .Function<&UpdateManager::OnFinish>("OnFinish")
        .Function<&UpdateManager::BeginDownload>(
            "BeginDownload", Params("url", "localPath", "relativePath", "md5", "size"))
        .Constructor<>();
}
