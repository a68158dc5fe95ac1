#pragma once

#include "Engine/Base/Callback.h"

#include <string>

inline namespace Engine {
class Texture;
}

/// The scripts' form posts and picture uploads, over http and https only. Credentials come from the
/// scripts and are never logged. Main thread, callbacks included.
///
/// A failure reaches the callback as an error record: {"respCode":-1,"msg":"..."}.
class HttpRequest {
public:
    using TextCallback = Callback<void(std::string)>;

    /// The parameters travel in the query. `Post` waits for the answer, and throws if the URL is
    /// malformed.
    static void Post(const std::string& postUrl, const std::string& paramData,
                     const TextCallback& callback);
    static void PostAsync(const std::string& postUrl, const std::string& paramData,
                          const TextCallback& callback);

    /// Of the PNG encoding. Like the uploads, these throw for a texture that is not a Texture2D.
    static std::string GetTextureMD5(const Ref<Texture>& texture);
    static bool VerifyMd5Hash(const Ref<Texture>& texture, std::string_view hash);

    /// A form upload that the game's server has signed. On success the callback gets
    /// `callBackParam`.
    static void HttpUploadFile(const std::string& url, const std::string& dir,
                               const std::string& pictureName, const std::string& callBackParam,
                               const std::string& accessKeyId, const std::string& policy,
                               const std::string& signature, const std::string& callBackServer,
                               const TextCallback& postCallBack, const Ref<Texture>& texture);

    /// See Network::S3Upload. On success the callback gets "callBackParam>location>key"; a failure
    /// goes to the script function PlayerModel.PostPic2AWSErroTips instead.
    static void HttpUploadFileToAws(const std::string& bucket, const std::string& keyPrefix,
                                    const std::string& date, const std::string& pictureName,
                                    const std::string& accessKey, const std::string& dateKey,
                                    const std::string& region, const TextCallback& postCallBack,
                                    const std::string& callBackParam, const Ref<Texture>& texture);

    /// Kept for the scripts; no request reads it.
    static inline std::string queryString = "?";
};
