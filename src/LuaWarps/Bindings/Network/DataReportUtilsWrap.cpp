#include "Core.Runtime/Platform/DataReportUtils.h"
#include "Core.Runtime/Platform/FacebookHelper.h"
#include "LuaWarps/Bindings/Network/NetworkWraps.h"

void DataReportUtilsWrap::Register(Module& module) {
    module.Library("DataReportUtils")
        .Function<&DataReportUtils::Report>("Report", Defaults(nullptr, nullptr))
        .Function<&DataReportUtils::SetUserId>("SetUserId")
        .Function<&DataReportUtils::SetUserProperty>("SetUserProperty")
        .Function<&DataReportUtils::TrackRichEvent>("TrackRichEvent", Defaults(nullptr))
        .Function<&DataReportUtils::LogAppEvent>("LogAppEvent", Defaults(nullptr, nullptr));
}

void FacebookHelperWrap::Register(Module& module) {
    module.Library("FacebookHelper")
        .Function<&FacebookHelper::GetFacebookResultCancelled>("GetFacebookResultCancelled")
        .Function<&FacebookHelper::GetFacebookResultError>("GetFacebookResultError")
        .Function<&FacebookHelper::GetFacebookResultRawResult>("GetFacebookResultRawResult");
}
