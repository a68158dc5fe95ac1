#include "Core.Runtime/Platform/DataReportUtils.h"
#include "Core.Runtime/Platform/FacebookHelper.h"
#include "LuaWarps/Bindings/Network/NetworkWraps.h"

void DataReportUtilsWrap::Register(Module& module) {
    module.Library("DataReportUtils")
        .Function<&DataReportUtils::Report>("Report",
                                            Params("eventKey", "parameterName", "parameterValue"),
                                            Defaults(nullptr, nullptr))
        .Function<&DataReportUtils::SetUserId>("SetUserId", Params("userId"))
        .Function<&DataReportUtils::SetUserProperty>("SetUserProperty", Params("name", "property"))
        .Function<&DataReportUtils::TrackRichEvent>(
            "TrackRichEvent", Params("eventName", "keyValueList"), Defaults(nullptr))
        .Function<&DataReportUtils::LogAppEvent>("LogAppEvent",
                                                 Params("eventName", "keyValueList", "valueToSum"),
                                                 Defaults(nullptr, nullptr));
}

void FacebookHelperWrap::Register(Module& module) {
    module.Library("FacebookHelper")
        .Function<&FacebookHelper::GetFacebookResultCancelled>("GetFacebookResultCancelled",
                                                               Params("result"))
        .Function<&FacebookHelper::GetFacebookResultError>("GetFacebookResultError",
                                                           Params("result"))
        .Function<&FacebookHelper::GetFacebookResultRawResult>("GetFacebookResultRawResult",
                                                               Params("result"));
}
