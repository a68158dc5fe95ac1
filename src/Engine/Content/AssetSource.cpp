/*
 * Loads assets on demand and caches them under the pair of path and format. Load and LoadAll go
 * through LoadAs, which consults the cache and calls Read on a miss; Read runs the format's
 * reader, which may call Resolve for each reference in the file and so come back to Load, possibly
 * in another source. That recursion is bounded by a chain of keys shared by all sources. Release
 * empties the cache.
 */
#include "Engine/Content/AssetSource.h"

#include "Engine/Base/ScopeExit.h"
#include "Engine/Content/AssetPath.h"
#include "Engine/Content/BuiltinResources.h"
#include "Engine/Content/TreeReader.h"
#include "Engine/Render/Shader.h"
#include "Engine/Scene/SceneObject.h"

#include <fmt/core.h>

#include <algorithm>

inline namespace Engine {

namespace {

Ref<Object> FindBuiltinByName(const std::string& name, const Type& type) {
    // The types are compared by address, so a name is looked up when exactly Shader is wanted, not
    // one of its base classes.
    const Ref<Object> found = &type == &TypeOf<Shader>() ? Shader::FindBuiltin(name) : nullptr;
    if (!found) {
        throw AuthoringError(
            fmt::format("'{}' is neither a path that starts with {} nor a built-in {}", name,
                        AssetPath::projectRoot, type.GetName()));
    }
    return found;
}

} // namespace

Assets AssetSource::LoadAll(const std::string& path, const Type& type) {
    Assets all;
    for (const AssetFormat* format : AssetFormat::FindAll(path)) {
        std::ranges::move(LoadAs(path, *format, type), std::back_inserter(all));
    }
    return all;
}

// Stops at the first match, so the formats after it are not read. An empty name accepts the first
// asset of the type.
Ref<Object> AssetSource::Load(const std::string& path, const Type& type, std::string_view name) {
    for (const AssetFormat* format : AssetFormat::FindAll(path)) {
        for (const Ref<Object>& asset : LoadAs(path, *format, type)) {
            if (name.empty() || asset->GetName() == name) {
                return asset;
            }
        }
    }
    return nullptr;
}

Assets AssetSource::LoadAs(const std::string& path, const AssetFormat& format, const Type& type) {
    // Either direction may fit. Asking for Object accepts a texture format, and asking for a class
    // derived from Asset accepts the ".Asset" format, whose real class is known only after
    // reading.
    if (!format.type.IsA(type) && !type.IsA(format.type)) {
        return {};
    }
    const Key key(path, &format);
    auto entry = loaded.find(key);
    // A script may have destroyed what it was given.
    if (entry == loaded.end() || !std::ranges::all_of(entry->second, &Object::IsAlive)) {
        Assets read = NamingFile(path, [&] { return Read(key); });
        // Empty results are not cached, so each cached list has a first element, which Release
        // relies on.
        if (read.empty()) {
            return {};
        }
        entry = loaded.insert_or_assign(key, std::move(read)).first;
    }
    // Filters a copy, because the cached list must stay whole for later calls that ask for another
    // type.
    Assets assets = entry->second;
    std::erase_if(assets, [&](const Ref<Object>& asset) { return !asset->GetType().IsA(type); });
    return assets;
}

Assets AssetSource::Read(const Key& key) {
    constexpr std::size_t longestChain = 32;
    static std::vector<Key> chain;
    // The key includes the format, so a picture's sprites may refer to the texture of the same
    // file without counting as a circle.
    if (std::ranges::count(chain, key) > 0) {
        throw AuthoringError("the references lead in a circle");
    }
    if (chain.size() == longestChain) {
        throw AuthoringError("the chain of references is too long");
    }
    chain.push_back(key);
    // Pops the key on a throw as well; otherwise a file that failed once would look like a circle
    // the next time.
    const ScopeExit leave([] { chain.pop_back(); });

    const auto& [path, format] = key;
    const auto bytes = FindFile(path);
    // A missing file gives no assets rather than an error. Resolve tests for the file itself to
    // report it.
    const Assets assets = bytes ? format->read({path, *bytes, *this}) : Assets();
    for (const Ref<Object>& asset : assets) {
        if (asset->GetName().empty()) {
            asset->SetName(std::string(AssetPath::GetName(path)));
        }
    }
    return assets;
}

// The cache is emptied before the first listener is called, so a listener that loads something
// does not disturb this loop.
void AssetSource::Release(bool destroyTemplates) {
    // The forgotten assets are held until every listener has heard of all of them.
    for (const auto& [key, assets] : std::exchange(loaded, {})) {
        if (!destroyTemplates) {
            continue;
        }
        Object::DestroyImmediate(assets.front().As<SceneObject>());
        for (const Ref<Object>& asset : assets) {
            if (!asset.As<SceneObject>()) {
                forgotten(asset);
            }
        }
    }
}

Ref<Object> AssetSource::Resolve(const std::string& reference, const Type& type) {
    if (!AssetPath::IsPath(reference)) {
        return FindBuiltinByName(reference, type);
    }
    // "Assets/Art/hero.png#run" splits into the path and the name "run". Without a mark the name
    // is empty and the main asset is taken.
    const auto mark = reference.find('#');
    const std::string path = reference.substr(0, mark);
    const std::string name = mark == reference.npos ? "" : reference.substr(mark + 1);
    AssetSource* const holder = path.starts_with(AssetPath::builtinRoot)
                                    ? &BuiltinResources::GetSource()
                                    : FindHolder(path);
    if (!holder) {
        return nullptr;
    }
    if (!holder->FindFile(path)) {
        throw AuthoringError(fmt::format("there is no file '{}'", path));
    }
    // A component is not an asset of its own: its template is loaded, and SelectPart then finds
    // the component in it.
    const Type& wanted = type.IsA(TypeOf<Component>()) ? TypeOf<SceneObject>() : type;
    const Ref<Object> asset = holder->Load(path, wanted, name);
    if (!asset) {
        throw AuthoringError(fmt::format("'{}' gives no {}", reference, wanted.GetName()));
    }
    const Ref<SceneObject> object = asset.As<SceneObject>();
    return object ? SelectPart(*object, type) : asset;
}

} // namespace Engine
