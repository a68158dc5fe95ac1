#pragma once

#include "Engine/Base/EnumInfo.h"
#include "Engine/Scene/AsyncOperation.h"

inline namespace Engine {

class Scene;

enum class LoadSceneMode { Single, Additive };
ENUM_NAMES(LoadSceneMode, Single, Additive);

/// Opens scenes by the name of their file, which lies in a loaded bundle or directly in builtin/.
/// The open scenes are replaced only once the new one has been read whole: one that is missing or
/// damaged is logged as an error and changes nothing. Main thread.
class SceneLoading {
public:
    /// Empty on failure.
    static Ref<Scene> Load(const std::string& name, LoadSceneMode mode);

    /// Parses on a worker, then loads the assets a few milliseconds a frame. Empty when there is no
    /// such scene; the operation of a damaged one ends without opening it.
    static Ref<AsyncOperation> LoadAsync(const std::string& name, LoadSceneMode mode);

    /// Closes the scene early in the next frame. Empty, with an error, when it is not open.
    static Ref<AsyncOperation> UnloadAsync(const std::string& name);

    /// The oldest open scene of that name, if any.
    static Ref<Scene> FindLoaded(const std::string& name);
};

} // namespace Engine
