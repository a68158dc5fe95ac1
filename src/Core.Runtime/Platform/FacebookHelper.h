#pragma once

#include "Sdk/Social.h"

/// Reads a result of the social network that may be missing. An empty text reads as none.
class FacebookHelper {
public:
    /// A missing result counts as cancelled.
    static bool GetFacebookResultCancelled(const Ref<Sdk::SocialResult>& result);
    static std::optional<std::string> GetFacebookResultError(const Ref<Sdk::SocialResult>& result);
    static std::optional<std::string>
    GetFacebookResultRawResult(const Ref<Sdk::SocialResult>& result);
};
