#include "LuaWarps/Bindings/Engine/WebWrap.h"

#include "Engine/Web/WebRequest.h"

void WebWrap::Register(Module& module) {
    module.Class<WebRequest, AsyncOperation>("WebRequest")
        .Function<&WebRequest::Get>("Get", Params("url"))
        .Function<&WebRequest::Head>("Head", Params("url"))
        .Function<&WebRequest::Post>("Post", Params("url", "body", "contentType"),
                                     Defaults("application/x-www-form-urlencoded"))
        .Function<&WebRequest::Escape>("Escape", Params("text"))
        .Function<&WebRequest::SetRequestHeader>("SetRequestHeader", Params("name", "value"))
        .Function<&WebRequest::SetTimeout>("SetTimeout", Params("seconds"))
        .Function<&WebRequest::Send>("Send")
        .Function<&WebRequest::Abort>("Abort")
        .Function("GetResponseHeader", Params("name"),
                  [](WebRequest& self, std::string_view name) {
                      return self.GetResponse().FindHeader(name);
                  })
        .Property<&WebRequest::GetUrl>("url")
        .Property("responseCode", [](WebRequest& self) { return self.GetResponse().status; })
        .Property("text", [](WebRequest& self) { return self.GetResponse().body; })
        .Property("error", [](WebRequest& self) {
            const WebResponse& response = self.GetResponse();
            return response.Failed() ? std::optional(response.errorText) : std::nullopt;
        });
}
