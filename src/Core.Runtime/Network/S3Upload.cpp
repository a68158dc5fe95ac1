/*
 * Builds the signed form, the address and the parsed answer for a picture's upload by browser
 * form. MakeForm takes the time stamp, the credential and the policy from one parsed `date`, then
 * signs the encoded policy with a key that starts from `dateKey`. The service repeats that
 * calculation, so a form field and the policy's condition on it must change together.
 */
#include "Core.Runtime/Network/S3Upload.h"

#include "Engine/Base/Hashes.h"
#include "Engine/Base/QuoteJson.h"
#include "Engine/Base/Strings.h"

#include <fmt/chrono.h>
#include <pugixml.hpp>

#include <charconv>
#include <stdexcept>

namespace Network {
namespace {

constexpr const char* kAlgorithm = "AWS4-HMAC-SHA256";
constexpr std::time_t kSecondsPerDay = 24 * 60 * 60;

// A format string, hence the doubled braces. The bare placeholders take values that QuoteJson has
// already quoted; the ones between quotes take text with a fixed form.
constexpr const char* kPolicy = R"({{
"expiration": "{:%Y-%m-%d}T12:00:00.000Z",
"conditions": [
{{"bucket": {}}},
["starts-with", "$key", {}],
{{"acl": "public-read"}},
{{"success_action_status": "201"}},
["starts-with", "$Content-Type", "image/png"],
{{"x-amz-credential": {}}},
{{"x-amz-algorithm": "{}"}},
{{"x-amz-date": "{}"}}
]
}})";

std::time_t ParseDate(std::string_view text) {
    // One day less than the name says, because the policy's expiry adds a day and must keep a
    // four-digit year too.
    constexpr long long kLastWithFourDigitYears = 253'402'300'799 - kSecondsPerDay;
    const std::optional<long long> seconds = Strings::ParseLong(text);
    if (!seconds || *seconds < 0 || *seconds > kLastWithFourDigitYears) {
        throw std::invalid_argument("the date is not a count of seconds since 1970");
    }
    return *seconds;
}

// Spaces may separate the digits. An odd digit at the end makes a pair of one, of which from_chars
// reads one character instead of two, so it is refused.
std::string ParseDateKey(std::string_view text) {
    const std::string digits = Strings::Replace(text, " ", "");
    std::string bytes;
    for (std::string_view rest = digits; !rest.empty(); rest.remove_prefix(2)) {
        const std::string_view pair = rest.substr(0, 2);
        unsigned char byte = 0;
        if (std::from_chars(pair.begin(), pair.end(), byte, 16).ptr - pair.begin() != 2) {
            throw std::invalid_argument("the date key is not hexadecimal");
        }
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

// Each result is the key for the next step, so the order is fixed. The chain's usual first step,
// the secret with the day, is already in `key`.
std::string Sign(std::string key, std::string_view region, std::string_view policy) {
    for (const std::string_view step : {region, {"s3"}, {"aws4_request"}, policy}) {
        key = Hashes::HmacSha256(key, step);
    }
    return Hashes::ToHex(key);
}

// Dots and slashes are refused along with everything else that could end the label early. Capitals
// pass, and MakeUrl keeps them.
bool IsHostLabel(std::string_view text) {
    constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyz0123456789-";
    return !text.empty() && text.size() <= 63 && text.front() != '-' && text.back() != '-' &&
           Strings::ToLower(text).find_first_not_of(kAllowed) == std::string::npos;
}

} // namespace

MultipartForm S3Upload::MakeForm() const {
    // For "86400" the request date is 19700102T000000Z, the credential's day 19700102 and the
    // expiry noon on 1970-01-03. Expiry thus falls 12 to 36 hours after `date`.
    const std::time_t time = ParseDate(date);
    const std::string requestDate = fmt::format("{:%Y%m%dT%H%M%SZ}", fmt::gmtime(time));
    const std::string credential =
        fmt::format("{}/{:%Y%m%d}/{}/s3/aws4_request", accessKeyId, fmt::gmtime(time), region);
    const std::string policy = Hashes::ToBase64(
        fmt::format(kPolicy, fmt::gmtime(time + kSecondsPerDay), QuoteJson(bucket),
                    QuoteJson(objectKey), QuoteJson(credential), kAlgorithm, requestDate));
    return {.boundary = "9431149156168",
            .fields = {{"success_action_status", "201"},
                       {"X-Amz-Credential", credential},
                       {"X-Amz-Algorithm", kAlgorithm},
                       {"Content-Type", "image/png"},
                       {"acl", "public-read"},
                       {"X-Amz-Date", requestDate},
                       {"Policy", policy},
                       {"X-Amz-Signature", Sign(ParseDateKey(dateKey), region, policy)},
                       {"key", objectKey}},
            .fileName = "file"};
}

std::optional<std::string> S3Upload::MakeUrl(std::string_view serviceHost) const {
    if (!IsHostLabel(bucket)) {
        return std::nullopt;
    }
    return fmt::format("https://{}.{}/", bucket, serviceHost);
}

std::optional<S3Upload::Reply> S3Upload::ParseReply(std::string_view xml) {
    pugi::xml_document document;
    const bool parsed = document.load_buffer(xml.data(), xml.size());
    const pugi::xml_node response = document.child("PostResponse");
    // Both checks are needed: a failed parse can leave part of a tree, and well-formed XML may be
    // some other answer. A missing Location or Key gives an empty string.
    if (!parsed || !response) {
        return std::nullopt;
    }
    return Reply{response.child("Location").text().get(), response.child("Key").text().get()};
}

} // namespace Network
