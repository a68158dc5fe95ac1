#pragma once

#include <string>
#include <string_view>

namespace Network {

/// Expands a compressed server payload; docs/network.md describes the format.
///
/// Nothing in the block is trusted: a damaged one raises ReceiveError, and the output is never
/// larger than a sound block of that size could make it.
std::string DecodeBlock(std::string_view payload);

} // namespace Network
