#pragma once

#include <map>
#include <string>

namespace Sdk {

using EventParameters = std::map<std::string, std::string>;

} // namespace Sdk
