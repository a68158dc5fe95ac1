#include "Core.Runtime/Network/HttpRequest.h"
#include "Engine/Render/Texture.h"
#include "LuaWarps/Bindings/Network/NetworkWraps.h"

void HttpRequestWrap::Register(Module& module) {
    module.Library("HttpRequest")
        .Function<&HttpRequest::Post>("Post", Params("postUrl", "paramData", "callback"),
                                      Defaults(nullptr))
        .Function<&HttpRequest::PostAsync>("PostAsync", Params("postUrl", "paramData", "callback"),
                                           Defaults(nullptr))
        .Function<&HttpRequest::GetTextureMD5>("GetTextureMD5", Params("texture"))
        .Function<&HttpRequest::HttpUploadFile>("HttpUploadFile",
                                                Params("url", "dir", "pictureName", "callBackParam",
                                                       "accessKeyId", "policy", "signature",
                                                       "callBackServer", "postCallBack", "texture"))
        .Function<&HttpRequest::HttpUploadFileToAws>(
            "HttpUploadFileToAws",
            Params("bucket", "keyPrefix", "date", "pictureName", "accessKey", "dateKey", "region",
                   "postCallBack", "callBackParam", "texture"))
        .Variable<&HttpRequest::queryString>("queryString");
}
