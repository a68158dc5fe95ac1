#include "Engine/Content/TreeReader.h"
#include "Engine/Scene/SceneObject.h"

#include <cstdint>
#include <stdexcept>

namespace {

/// A template that names an asset gets none, as when its bundle is missing.
struct NoAssets final : ReferenceResolver {
    Ref<Object> Resolve(const std::string&, const Type&) override { return nullptr; }
};

} // namespace

// Any text where a template should be: either objects come out, or a reason.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    NoAssets assets;
    try {
        TreeReader reader(ContentDocument({reinterpret_cast<const char*>(data), size}),
                          TreeReader::Kind::Template, assets);
        for (SceneObject* root : reader.TakeRoots()) {
            Object::DestroyImmediate(root);
        }
    } catch (const std::exception&) {
    }
    Object::CollectDestroyed();
    return 0;
}
