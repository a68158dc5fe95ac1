#pragma once

#include <stdexcept>

namespace Network {

/// A server sent a frame that cannot be read. It costs that frame, not the connection.
class ReceiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Network
