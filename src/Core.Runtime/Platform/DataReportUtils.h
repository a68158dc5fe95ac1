#pragma once

#include "Sdk/PushMessaging.h"

/// Reports the scripts' game events to the analytics, attribution and social services. Until the
/// dependency check has passed, whatever is meant for analytics is dropped. Main thread.
class DataReportUtils {
public:
    using OptionalText = std::optional<std::string>;

    /// Key, value, key, value. An odd last item is ignored; a key that comes twice is an error.
    using KeyValueList = std::vector<std::string>;

    static void OnCheckFirebaseAnalyticsDependend(Sdk::DependencyStatus status);
    static void LogMissingDependencies(Sdk::DependencyStatus status);

    /// The parameter goes along only if it has both its name and its value.
    static void Report(const OptionalText& eventKey, const OptionalText& parameterName,
                       const OptionalText& parameterValue);

    /// Also for crash reports, which need no dependency check.
    static void SetUserId(const std::string& userId);
    static void SetUserProperty(const std::string& name, const std::string& property);

    /// To the attribution service.
    static void TrackRichEvent(const std::string& eventName, const KeyValueList& keyValueList);

    /// To the social network. Throws if `valueToSum` is not a number.
    static void LogAppEvent(const std::string& eventName, const KeyValueList& keyValueList,
                            const OptionalText& valueToSum);
};
