#pragma once

#include "Engine/Os/ThreadPool.h"
#include "Engine/Web/WebResponse.h"

inline namespace Engine {

/// The one HTTP client. It verifies certificates, follows redirects only to http and https, and
/// keeps connections open for the next caller, but none on which bytes came that no request asked
/// for. A failure is never thrown: it is in the response.
///
/// Any thread. Routines and scripts, which must not wait, use WebRequest.
class WebClient {
public:
    /// A body that no receiver takes fails beyond this size.
    static constexpr std::size_t maxBodyInMemory = std::size_t{256} << 20;

    /// Waits for the answer. Stopping `stop` ends the wait at once.
    static WebResponse Fetch(const WebQuery& query, const WebReceiver& receiver = {},
                             const std::stop_token& stop = {});

    /// Returns at once. `onDone` runs on a network thread, unless the application quits first.
    static void FetchAsync(WebQuery query, std::function<void(WebResponse)> onDone);

    /// The threads behind FetchAsync and WebRequest.
    static ThreadPool& GetThreads();

    /// Trusts the authorities in a PEM file beside those of the system.
    static void SetExtraCertificateAuthority(std::string pemFile);
};

} // namespace Engine
