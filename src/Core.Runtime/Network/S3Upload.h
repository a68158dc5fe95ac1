#pragma once

#include "Core.Runtime/Network/MultipartForm.h"

#include <optional>

namespace Network {

/// One picture's browser-form upload to an S3-style storage service, signed with Signature
/// Version 4.
struct S3Upload {
    /// Where the service says that it has put the picture.
    struct Reply {
        std::string location;
        std::string key;
    };

    std::string bucket;
    std::string objectKey;
    std::string region;
    std::string accessKeyId;

    /// Seconds since 1970, in decimal.
    std::string date;

    /// In hexadecimal: the secret key signed with the day of `date`. The game's server derives it,
    /// so the client never sees the secret itself.
    std::string dateKey;

    /// Throws when `date` or `dateKey` is malformed.
    MultipartForm MakeForm() const;

    /// None when the bucket is not a host label, and so could lead to another host.
    std::optional<std::string> MakeUrl(std::string_view serviceHost) const;

    static std::optional<Reply> ParseReply(std::string_view xml);
};

} // namespace Network
