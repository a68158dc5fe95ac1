/*
 * Forwards events and user data to the analytics, attribution, social and crash reporting
 * services. One flag, set by the first dependency check that finds everything available, opens the
 * way to analytics; the other services are called without asking it. Events for attribution and
 * social share one reader, which turns a flat list into parameters.
 */
#include "Core.Runtime/Platform/DataReportUtils.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Strings.h"
#include "Engine/Os/Platform.h"
#include "Sdk/Services.h"

namespace {

bool isAnalyticsInitialized = false;

std::string GetOSInfo() {
    return fmt::format("{}_{}_{}", Platform::GetDeviceName(), Platform::GetDeviceModel(),
                       Platform::GetOperatingSystem());
}

Sdk::EventParameters ReadPairs(std::string_view operation,
                               const DataReportUtils::KeyValueList& list) {
    Sdk::EventParameters parameters;
    // With five items the loop reads the pairs at 0 and 2 and leaves item 4 alone; an empty list
    // gives no parameters. Writing `i + 1 < size` avoids `size - 1`, which would wrap around at
    // zero.
    for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
        // `emplace` keeps the first value, so a repeated key shows as a failed insertion. The
        // throw comes before the caller has sent anything.
        if (!parameters.emplace(list[i], list[i + 1]).second) {
            throw std::invalid_argument("An item with the same key has already been added: " +
                                        list[i]);
        }
        Log::Message("{} Param {}  {}", operation, list[i], list[i + 1]);
    }
    return parameters;
}

} // namespace

void DataReportUtils::OnCheckFirebaseAnalyticsDependend(Sdk::DependencyStatus status) {
    if (isAnalyticsInitialized) {
        return;
    }
    // The push start that hands the status on has said already what is missing.
    if (status != Sdk::DependencyStatus::Available) {
        return;
    }
    // Must be set before SetUserId and Report below, since both skip analytics while it is false.
    isAnalyticsInitialized = true;
    Sdk::Services::Get().analytics->EnableCollection();
    SetUserId(Platform::GetDeviceUniqueIdentifier());
    Report("LaunchStart", "CheckAndFixDependenciesAsync", "true");
}

void DataReportUtils::LogMissingDependencies(Sdk::DependencyStatus status) {
    // Where the service does not exist at all, nothing has gone wrong.
    Log::Write(status == Sdk::DependencyStatus::NoSuchService ? LogType::Message : LogType::Error,
               "Could not resolve all Firebase dependencies: " + EnumName(status));
}

void DataReportUtils::Report(const OptionalText& eventKey, const OptionalText& parameterName,
                             const OptionalText& parameterValue) {
    // Logged before the checks, so an event that is then dropped still shows in the log.
    Log::Message("事件======================={}------>{}----------------------->{}",
                 eventKey.value_or(""), parameterName.value_or(""), parameterValue.value_or(""));
    if (!isAnalyticsInitialized) {
        return;
    }
    if (!eventKey) {
        Log::Error("_Report: eventKey is null");
        return;
    }
    Sdk::EventParameters parameters;
    if (parameterName && parameterValue) {
        parameters.emplace(*parameterName, *parameterValue);
    }
    Log::Guard([&] { Sdk::Services::Get().analytics->LogEvent(*eventKey, parameters); });
}

void DataReportUtils::SetUserId(const std::string& userId) {
    if (isAnalyticsInitialized) {
        // The device description follows the id without a separator: "42" with name A, model B and
        // system C becomes "42A_B_C". Crash reports get the plain id.
        Sdk::Services::Get().analytics->SetUserId(userId + GetOSInfo());
    }
    Sdk::Services::Get().crashReporting->SetUserId(userId);
}

void DataReportUtils::SetUserProperty(const std::string& name, const std::string& property) {
    if (isAnalyticsInitialized) {
        Sdk::Services::Get().analytics->SetUserProperty(name, property);
    }
}

void DataReportUtils::TrackRichEvent(const std::string& eventName,
                                     const KeyValueList& keyValueList) {
    Log::Message("TrackRichEvent {}", eventName);
    Sdk::Services::Get().attribution->SendEvent(eventName,
                                                ReadPairs("TrackRichEvent", keyValueList));
}

void DataReportUtils::LogAppEvent(const std::string& eventName, const KeyValueList& keyValueList,
                                  const OptionalText& valueToSum) {
    Log::Message("LogAppEvent {}", eventName);
    std::optional<float> value;
    if (valueToSum) {
        value = Strings::ParseFloat(*valueToSum);
        // Tests whether parsing succeeded, not the number itself, so a valid zero passes.
        if (!value) {
            throw std::invalid_argument("valueToSum is not a number: " + *valueToSum);
        }
        Log::Message("LogAppEvent valueToSum {}", *valueToSum);
    }
    Sdk::Services::Get().social->LogAppEvent(eventName, value,
                                             ReadPairs("LogAppEvent", keyValueList));
}
