#include "Engine/Content/BundleFile.h"

#include <cstdint>
#include <stdexcept>

// Any bytes where a bundle's file should be: either a bundle comes out, or a reason.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        BundleFile::Parse({reinterpret_cast<const char*>(data), size});
    } catch (const std::exception&) {
    }
    return 0;
}
