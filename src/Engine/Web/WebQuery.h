#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

inline namespace Engine {

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

enum class WebMethod { Get, Head, Post };

/// What to ask of a server.
struct WebQuery {
    /// An http or https URL. For GET and HEAD also a file: "file://" and its path, or the path.
    std::string url;
    WebMethod method = WebMethod::Get;
    WebHeaders headers;
    std::string body;
    /// For the whole exchange. Zero is no limit.
    std::chrono::milliseconds timeout{};
    /// For a stretch in which no byte moves either way. Zero is no limit.
    std::chrono::milliseconds stallTimeout{};
    bool useHttp10 = false;
    /// Whether the proxy that the environment names is used.
    bool useProxy = true;
};

/// Takes the body of a good answer piece by piece, so that it is never in memory as a whole. The
/// transfer waits while a function runs, and fails with the text of what it throws.
struct WebReceiver {
    /// Before the first piece, if the length was announced. May be left empty.
    std::function<void(std::int64_t)> onLength;
    std::function<void(std::string_view)> onData;
};

} // namespace Engine
