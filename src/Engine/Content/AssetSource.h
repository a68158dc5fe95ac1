#pragma once

#include "Engine/Base/Authored.h"
#include "Engine/Base/Callback.h"
#include "Engine/Content/AssetFormat.h"

#include <map>
#include <optional>

inline namespace Engine {

/// Files by path, and the assets made from them: each once, when it is first asked for. A bundle,
/// the built-in files and a project that is being packed are all such sources, so what the packer
/// accepts is what the game can load. Main thread.
///
/// A damaged file throws an `AuthoringError` that names the file, the field and the reason.
class AssetSource : public ReferenceResolver {
public:
    /// The bytes stay valid until the assets are released.
    virtual std::optional<std::string_view> FindFile(const std::string& path) = 0;

    /// The file's assets of `type`, the main one first.
    Assets LoadAll(const std::string& path, const Type& type);

    /// The first of them, or the one called `name`. Empty when there is none.
    Ref<Object> Load(const std::string& path, const Type& type, std::string_view name = {});

    /// Forgets the assets; those that others hold stay valid. Templates belong to their scene, so
    /// they stay for good unless they are destroyed here.
    void Release(bool destroyTemplates);

    /// Heard for each asset that `Release` forgets while it destroys the templates, as a bundle
    /// unloaded with all its objects does. Whoever holds an asset only for a script's sake lets go
    /// of it here: what nothing else uses then ends with its bundle, textures and compiled passes
    /// with it, rather than when a collector gets round to the script's handle.
    static inline Callback<void(Ref<Object>)> forgotten;

    Ref<Object> Resolve(const std::string& reference, const Type& type) override;

protected:
    ~AssetSource() = default;

    /// The source of a project file that one of this source's files refers to. Null leaves the
    /// reference empty.
    virtual AssetSource* FindHolder(const std::string& path) = 0;

private:
    using Key = std::pair<std::string, const AssetFormat*>;

    Assets LoadAs(const std::string& path, const AssetFormat& format, const Type& type);
    Assets Read(const Key& key);

    std::map<Key, Assets> loaded;
};

} // namespace Engine
