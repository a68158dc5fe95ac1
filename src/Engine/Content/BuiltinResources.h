#pragma once

#include "Engine/Base/Asset.h"
#include "Engine/Base/Handle.h"

inline namespace Engine {

class AssetSource;

/// The assets of the builtin/ folder, which need no bundle and are never unloaded. A game may bring
/// some of its own in a builtin/ folder of its project: each hides the host's file of the same
/// path. Main thread.
class BuiltinResources {
public:
    /// By the file's path without its extension, such as "Update/ExitGameUI". Empty when there is
    /// no such asset; a template is given as it is, not copied. The game's files come first.
    static Ref<Object> Load(std::string_view name, const Type& type);

    template <class T>
    static std::conditional_t<SceneOwned<T>, Handle<T>, Ref<T>> Load(std::string_view name) {
        return Load(name, TypeOf<T>()).template As<T>();
    }

    /// The folder on the disk that holds the game's own builtin/ files, ending in "/"; none when
    /// empty. Each file is read when it is first asked for. Another folder forgets what was loaded.
    static void SetGameFolder(std::string folder);

    /// Its paths start with "builtin/".
    static AssetSource& GetSource();
};

} // namespace Engine
