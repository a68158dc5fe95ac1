/*
 * Each reader tests the Ref before touching a field, so a null result reads as cancelled yet
 * carries neither error nor raw text; a missing error alone does not mean success.
 */
#include "Core.Runtime/Platform/FacebookHelper.h"

bool FacebookHelper::GetFacebookResultCancelled(const Ref<Sdk::SocialResult>& result) {
    return !result || result->cancelled;
}

std::optional<std::string>
FacebookHelper::GetFacebookResultError(const Ref<Sdk::SocialResult>& result) {
    return result && !result->error.empty() ? std::optional(result->error) : std::nullopt;
}

std::optional<std::string>
FacebookHelper::GetFacebookResultRawResult(const Ref<Sdk::SocialResult>& result) {
    return result && !result->rawResult.empty() ? std::optional(result->rawResult) : std::nullopt;
}
