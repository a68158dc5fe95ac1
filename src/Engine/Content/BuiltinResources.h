#pragma once

#include "Engine/Base/Asset.h"
#include "Engine/Base/Handle.h"

inline namespace Engine {

class AssetSource;

/// The assets of the builtin/ folder, which need no bundle and are never unloaded. Main thread.
class BuiltinResources {
public:
    /// By the file's path without its extension, such as "Update/ExitGameUI". Empty when there is
    /// no such asset; a template is given as it is, not copied.
    static Ref<Object> Load(std::string_view name, const Type& type);

    template <class T>
    static std::conditional_t<SceneOwned<T>, Handle<T>, Ref<T>> Load(std::string_view name) {
        return Load(name, TypeOf<T>()).template As<T>();
    }

    /// Its paths start with "builtin/".
    static AssetSource& GetSource();
};

} // namespace Engine
