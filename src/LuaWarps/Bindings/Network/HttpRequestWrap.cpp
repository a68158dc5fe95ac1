#include "Core.Runtime/Network/HttpRequest.h"
#include "Engine/Render/Texture.h"
#include "LuaWarps/Bindings/Network/NetworkWraps.h"

void HttpRequestWrap::Register(Module& module) {
    module.Library("HttpRequest")
        .Function<&HttpRequest::Post>("Post", Defaults(nullptr))
        .Function<&HttpRequest::PostAsync>("PostAsync", Defaults(nullptr))
        .Function<&HttpRequest::GetTextureMD5>("GetTextureMD5")
        .Function<&HttpRequest::HttpUploadFile>("HttpUploadFile")
        .Function<&HttpRequest::HttpUploadFileToAws>("HttpUploadFileToAws")
        .Variable<&HttpRequest::queryString>("queryString");
}
