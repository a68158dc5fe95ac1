#pragma once

#include "Engine/Web/WebResponse.h"

#include <stop_token>

// The libcurl half of WebClient; nothing else calls it.
inline namespace Engine {

/// One exchange, on the calling thread. Throws what the receiver throws.
WebResponse PerformHttpTransfer(const WebQuery& query, const WebReceiver& receiver,
                                const std::string& extraAuthority, const std::stop_token& stop);

} // namespace Engine
