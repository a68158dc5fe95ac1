#include "Engine/Content/BuiltinResources.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"
#include "Engine/Content/AssetPath.h"
#include "Engine/Content/AssetSource.h"
#include "Engine/Os/BuiltinFiles.h"

inline namespace Engine {

namespace {

class BuiltinSource final : public AssetSource {
public:
    std::optional<std::string_view> FindFile(const std::string& path) override {
        return BuiltinFiles::Find(std::string_view(path).substr(AssetPath::builtinRoot.size()));
    }

private:
    AssetSource* FindHolder(const std::string&) override {
        throw AuthoringError("a built-in file cannot refer to a project's");
    }
};

} // namespace

Ref<Object> BuiltinResources::Load(std::string_view name, const Type& type) {
    Ref<Object> asset;
    for (const BuiltinFile& file : BuiltinFiles::List(std::string(name) + ".")) {
        const std::string path = fmt::format("{}{}", AssetPath::builtinRoot, file.path);
        Log::Guard([&] { asset = GetSource().Load(path, type); });
        if (asset) {
            break;
        }
    }
    return asset;
}

AssetSource& BuiltinResources::GetSource() {
    return Immortal<BuiltinSource>();
}

} // namespace Engine
