#include "LuaWarps/Bindings/Engine/WebWrap.h"

#include "Engine/Web/WebRequest.h"

void WebWrap::Register(Module& module) {
    module.Class<WebRequest, AsyncOperation>("WebRequest")
        .Function<&WebRequest::Get>("Get")
        .Function<&WebRequest::Head>("Head")
        .Function<&WebRequest::Post>("Post", Defaults("application/x-www-form-urlencoded"))
        .Function<&WebRequest::Escape>("Escape")
        .Function<&WebRequest::SetRequestHeader>("SetRequestHeader")
        .Function<&WebRequest::SetTimeout>("SetTimeout")
        .Function<&WebRequest::Send>("Send")
        .Function<&WebRequest::Abort>("Abort")
        .Function("GetResponseHeader",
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
