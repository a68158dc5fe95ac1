/*
 * Sends form posts and PNG uploads through WebClient and turns their outcomes into text for a
 * callback. One group of helpers builds the queries, another logs the response and makes the text
 * to deliver. The asynchronous calls wrap the callback with OnMainThread before the request
 * starts, so the response is digested first and the finished text is handed over. The S3 upload
 * reports its failures to a script function instead and then leaves the callback uncalled.
 */
#include "Core.Runtime/Network/HttpRequest.h"

#include "Core.Runtime/Frame/CoreHelper.h"
#include "Core.Runtime/Network/S3Upload.h"
#include "Core.Runtime/Platform/OnMainThread.h"
#include "Engine/Base/Hashes.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/QuoteJson.h"
#include "Engine/Base/Strings.h"
#include "Engine/Base/Utf.h"
#include "Engine/Os/ProjectSettings.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Web/WebClient.h"

using namespace std::chrono_literals;

namespace {

constexpr const char* kUploaded = "访问成功！@！！！！！！！！！！！！！！！！！！！！";
constexpr const char* kResponseFailed = "[HttpClient RespCallback] Exception: err=";

// The doubled braces are fmt's escape for single ones, and QuoteJson supplies the quotes around
// the message.
std::string MakeErrorRecord(std::string_view message) {
    return fmt::format(R"({{"respCode":-1,"msg":{}}})", QuoteJson(message));
}

std::string EncodePng(const Ref<Texture>& texture) {
    // Casting the pointer gives null for another kind of texture, which becomes an exception with
    // a readable message.
    const auto* const picture = dynamic_cast<const Texture2D*>(&*texture);
    if (!picture) {
        throw std::invalid_argument("Specified cast is not valid: the texture is not a Texture2D");
    }
    return picture->EncodeToPNG();
}

/// Escapes only what a request line cannot carry, so the server reads the text that it was given.
std::string EscapeUnsendable(std::string_view query) {
    std::string escaped;
    for (const unsigned char byte : query) {
        // Spaces, control characters and bytes from 0x7F up become percent codes: "a b" turns into
        // "a%20b", and each byte of a UTF-8 character gets its own code. A percent sign passes
        // unchanged, so text that is already escaped is not escaped twice.
        escaped += byte > ' ' && byte < 0x7F ? std::string(1, static_cast<char>(byte))
                                             : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

WebQuery BeginPost(const std::string& url, const std::string& parameters) {
    // Cut at the question mark, and without the parameters, so that no query value reaches the
    // log. A URL without one is logged whole.
    Log::Message("Post:{}", url.substr(0, url.find('?')));
    return {.url = url + "?" + EscapeUnsendable(parameters),
            .method = WebMethod::Post,
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
            .timeout = 5s,
            .stallTimeout = 5s,
            .useHttp10 = Strings::ToLower(url).starts_with("https")};
}

// Serves both the waiting and the asynchronous post, so scripts get the same text from either. The
// log gets the kind of error, the script its description.
std::string FinishPost(const WebResponse& response) {
    if (response.Failed()) {
        Log::Error("{}", EnumName(response.error));
        return MakeErrorRecord(response.errorText);
    }
    return std::string(Utf::SkipBom(response.body));
}

// Sets no timeouts, because the two uploads that use it need different ones.
WebQuery MakeUpload(std::string url, const Network::MultipartForm& form, std::string_view png) {
    return {.url = std::move(url),
            .method = WebMethod::Post,
            .headers = {{"Content-Type", form.GetContentType()}},
            .body = form.MakeBody(png)};
}

// Without a status the server has not answered, so the failure belongs to the sending. If it
// refuses early, before the whole body is sent, there is a status and the failure counts as one of
// the response.
bool FailedWhileWriting(const WebResponse& response) {
    return !response.bodySent && response.status == 0;
}

std::string FinishFormUpload(const WebResponse& response, const std::string& callBackParam) {
    if (response.Failed()) {
        Log::Error("{}{}",
                   FailedWhileWriting(response)
                       ? "[HttpClient GetRequestStreamCallback] Exception: "
                       : kResponseFailed,
                   response.errorText);
        return MakeErrorRecord(response.errorText);
    }
    Log::Message("{}", kUploaded);
    return callBackParam;
}

void FailS3Upload(std::string_view logPrefix, const std::string& error) {
    // The queued action keeps its own copy of the text, since it may run after the response that
    // the reference points into is gone.
    Log::Error("{}{}", logPrefix, error);
    MainThreadActionQueue::Add(
        [error] { CoreHelper::CallLuaFunction("PlayerModel.PostPic2AWSErroTips", error); });
}

// An empty result means that the failure has already been logged and passed to the scripts, so the
// caller has nothing left to report.
std::optional<Network::S3Upload::Reply> FinishS3Upload(const WebResponse& response) {
    if (response.Failed()) {
        FailS3Upload(FailedWhileWriting(response) ? "上传错误:err=" : kResponseFailed,
                     response.errorText);
        return std::nullopt;
    }
    Log::Message("{} {}", response.status, response.statusText);
    Log::Message("{}{}", kUploaded, response.body);
    auto reply = Network::S3Upload::ParseReply(response.body);
    // A successful status is not enough: without a parsed reply there is no location or key to
    // deliver.
    if (!reply) {
        FailS3Upload(kResponseFailed, "The reply holds no PostResponse");
    }
    return reply;
}

} // namespace

void HttpRequest::Post(const std::string& postUrl, const std::string& paramData,
                       const TextCallback& callback) {
    const WebResponse response = WebClient::Fetch(BeginPost(postUrl, paramData));
    // A malformed URL is the caller's mistake and throws before the callback is used; other
    // failures reach the callback as an error record. PostAsync makes no such distinction.
    if (response.error == WebError::InvalidRequest) {
        throw std::invalid_argument(response.errorText);
    }
    callback(FinishPost(response));
}

void HttpRequest::PostAsync(const std::string& postUrl, const std::string& paramData,
                            const TextCallback& callback) {
    WebClient::FetchAsync(BeginPost(postUrl, paramData),
                          [deliver = OnMainThread(callback)](const WebResponse& response) {
                              deliver(FinishPost(response));
                          });
}

std::string HttpRequest::GetTextureMD5(const Ref<Texture>& texture) {
    return Hashes::Md5Hex(EncodePng(texture));
}

bool HttpRequest::VerifyMd5Hash(const Ref<Texture>& texture, std::string_view hash) {
    // Hexadecimal digits may come in either case, so the comparison ignores it.
    return Strings::EqualsIgnoringCase(GetTextureMD5(texture), hash);
}

void HttpRequest::HttpUploadFile(const std::string& url, const std::string& dir,
                                 const std::string& pictureName, const std::string& callBackParam,
                                 const std::string& accessKeyId, const std::string& policy,
                                 const std::string& signature, const std::string& callBackServer,
                                 const TextCallback& postCallBack, const Ref<Texture>& texture) {
    const Network::MultipartForm form{.boundary = "484747489484",
                                      .fields = {{"Content-success_action_status", "200"},
                                                 {"OSSAccessKeyId", accessKeyId},
                                                 {"policy", policy},
                                                 {"signature", signature},
                                                 {"key", dir + pictureName + ".png"},
                                                 {"callback", callBackServer}},
                                      .fileName = "Test"};
    WebQuery query = MakeUpload(url, form, EncodePng(texture));
    query.timeout = 5s;
    query.stallTimeout = 10s;
    WebClient::FetchAsync(std::move(query), [deliver = OnMainThread(postCallBack),
                                             callBackParam](const WebResponse& response) {
        deliver(FinishFormUpload(response, callBackParam));
    });
}

void HttpRequest::HttpUploadFileToAws(const std::string& bucket, const std::string& keyPrefix,
                                      const std::string& date, const std::string& pictureName,
                                      const std::string& accessKey, const std::string& dateKey,
                                      const std::string& region, const TextCallback& postCallBack,
                                      const std::string& callBackParam,
                                      const Ref<Texture>& texture) {
    Log::Message("图片名字:{}", pictureName);
    Log::Message("time {}", date);
    const Network::S3Upload upload{.bucket = bucket,
                                   .objectKey = keyPrefix + pictureName + ".png",
                                   .region = region,
                                   .accessKeyId = accessKey,
                                   .date = date,
                                   .dateKey = dateKey};
    const Network::MultipartForm form = upload.MakeForm();
    // Encoding comes before the URL is made, so a texture of the wrong kind throws even when the
    // bucket name is unusable too.
    const std::string png = EncodePng(texture);
    // Only that they were made: whoever reads the policy and the form can upload in our name.
    Log::Message("policy ");
    Log::Message("表单:");

    // The storage host can be replaced in the project settings; the second argument is the
    // default.
    const auto url =
        upload.MakeUrl(ProjectSettings::GetString("network.storageHost", "s3.amazonaws.com"));
    if (!url) {
        FailS3Upload("上传错误:err=", "The bucket name is not a host label");
        // No request starts, and the callback is not called.
        return;
    }
    WebQuery query = MakeUpload(*url, form, png);
    query.timeout = 50s;
    query.stallTimeout = 100s;
    query.useHttp10 = true;
    WebClient::FetchAsync(std::move(query), [deliver = OnMainThread(postCallBack),
                                             callBackParam](const WebResponse& response) {
        if (const auto reply = FinishS3Upload(response)) {
            // Location and key come from the server's reply, not from the request. With "7" as the
            // parameter and "pics/a.png" as the key, the script gets "7>", the location, then
            // ">pics/a.png".
            deliver(callBackParam + ">" + reply->location + ">" + reply->key);
        }
    });
}
