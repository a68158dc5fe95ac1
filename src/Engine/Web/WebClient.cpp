/*
 * Answers a query from a local file or over HTTP, and turns exceptions on either way into a failed
 * response. Fetch works on the calling thread, and collects the body in memory if the receiver
 * takes no data. FetchAsync runs the same Fetch on a pool of network threads. The extra
 * certificate file is shared by all of them, under a mutex.
 */
#include "Engine/Web/WebClient.h"

#include "Engine/Web/HttpTransfer.h"

#include <filesystem>
#include <fstream>

inline namespace Engine {
namespace {

constexpr std::size_t maxNetworkThreads = 32;
constexpr std::size_t fileBlockSize = std::size_t{256} << 10;

std::mutex authorityMutex;
std::string extraAuthority;

// Returns a copy, so a transfer keeps its own path while another thread sets a new one.
std::string GetExtraAuthority() {
    const std::scoped_lock lock(authorityMutex);
    return extraAuthority;
}

WebResponse Failure(WebError error, std::string text) {
    return {.error = error, .errorText = std::move(text)};
}

/// Callers make file URLs by putting the scheme before a path, so a space or "#" is just that.
std::optional<std::string> GetLocalPath(const std::string& url) {
    constexpr std::string_view scheme = "file://";
    if (url.starts_with(scheme)) {
        return url.substr(scheme.size());
    }
    const bool isBarePath = url.starts_with('/') || url.find("://") == std::string::npos;
    return isBarePath ? std::optional(url) : std::nullopt;
}

WebResponse FetchFile(const std::string& path, WebMethod method, const WebReceiver& receiver,
                      const std::stop_token& stop) {
    std::error_code error;
    const auto size = static_cast<std::int64_t>(std::filesystem::file_size(path, error));
    if (error) {
        return Failure(WebError::ConnectFailure, "Cannot read " + path + ": " + error.message());
    }
    WebResponse response{.status = 200, .headers = {{"Content-Length", std::to_string(size)}}};
    if (method == WebMethod::Head) {
        return response;
    }
    if (receiver.onLength) {
        receiver.onLength(size);
    }
    std::ifstream file(path, std::ios::binary);
    std::string block(std::min<std::size_t>(size, fileBlockSize), '\0');
    // The block's size is also the count of bytes just read. A file of 600 KiB comes in blocks of
    // 256, 256 and 88 KiB, and an empty one calls onData not at all.
    for (std::int64_t left = size; left > 0; left -= std::ssize(block)) {
        if (stop.stop_requested()) {
            return Failure(WebError::RequestCanceled, "Request aborted");
        }
        block.resize(std::min(left, std::ssize(block)));
        if (!file.read(block.data(), std::ssize(block))) {
            return Failure(WebError::ReceiveFailure, "Cannot read " + path);
        }
        receiver.onData(block);
    }
    return response;
}

WebResponse FetchInto(const WebQuery& query, const WebReceiver& receiver,
                      const std::stop_token& stop) {
    const std::optional<std::string> path = GetLocalPath(query.url);
    // Libcurl takes the URL as a C string, which a zero byte would cut short. A local path can be
    // read but not posted to.
    if (query.url.empty() || query.url.find('\0') != std::string::npos ||
        (path && query.method == WebMethod::Post)) {
        return Failure(WebError::InvalidRequest, "Malformed URL");
    }
    try {
        return path ? FetchFile(*path, query.method, receiver, stop)
                    : PerformHttpTransfer(query, receiver, GetExtraAuthority(), stop);
    } catch (const std::exception& error) {
        return Failure(WebError::ReceiveFailure, error.what());
    }
}

} // namespace

WebResponse WebClient::Fetch(const WebQuery& query, const WebReceiver& receiver,
                             const std::stop_token& stop) {
    if (receiver.onData) {
        return FetchInto(query, receiver, stop);
    }
    std::string body;
    const auto collect = [&body](std::string_view piece) {
        // Tested before appending, so the body never grows past the limit. FetchInto catches the
        // exception and returns it as a ReceiveFailure.
        if (body.size() + piece.size() > maxBodyInMemory) {
            throw std::length_error("The response is too large");
        }
        body += piece;
    };
    WebResponse response = FetchInto(query, {.onData = collect}, stop);
    // After a failure the collected part is dropped, and the response keeps the error body that
    // the transfer may have stored.
    if (!response.Failed()) {
        response.body = std::move(body);
    }
    return response;
}

void WebClient::FetchAsync(WebQuery query, std::function<void(WebResponse)> onDone) {
    GetThreads().Run(
        [query = std::move(query), onDone = std::move(onDone)](const std::stop_token& stop) {
            WebResponse response = Fetch(query, {}, stop);
            if (!stop.stop_requested()) {
                onDone(std::move(response));
            }
        });
}

ThreadPool& WebClient::GetThreads() {
    static ThreadPool threads(maxNetworkThreads);
    return threads;
}

void WebClient::SetExtraCertificateAuthority(std::string pemFile) {
    const std::scoped_lock lock(authorityMutex);
    extraAuthority = std::move(pemFile);
}

} // namespace Engine
