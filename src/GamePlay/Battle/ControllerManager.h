#pragma once

#include "Engine/Base/Ref.h"
#include "GamePlay/Battle/BaseController.h"

#include <cstdint>
#include <map>
#include <string>

/// The registry of unit controllers by text id, which ticks every registered controller once a
/// frame from the per-frame list. The scripts make and register the controllers; the registry
/// holds them until they are removed, and never stops or destroys them. The shared instance lives
/// as long as the application; scripts may make others. Main thread.
class ControllerManager final : public RefCounted {
public:
    static Ref<ControllerManager> GetInstance();

    /// Joins the per-frame list, once more with every call, then `InitValues`.
    void Init();
    /// Lets `Update` walk the registry. Until then it walks nothing.
    void InitValues();
    /// Calls `Update` of every registered controller, in the order of their ids, and passes by
    /// those whose scene object has been destroyed. When the registry changes during the walk, the
    /// walk ends with an error and the controllers not yet reached wait for the next frame.
    void Update();

    /// An id that is taken is given to `role`, with a warning.
    void Add(const std::string& id, const Ref<BaseController>& role);
    /// Null when the id is not registered. `includeAgent` is only kept for the scripts.
    Ref<BaseController> Find(const std::string& id, bool includeAgent = false) const;
    void Remove(const std::string& id);

private:
    using Registry = std::map<std::string, Ref<BaseController>, std::less<>>;

    Registry roleDict;
    /// What `Update` walks once `InitValues` has run.
    const Registry* values = nullptr;
    /// Counts the changes of `roleDict`, so that a walk notices one that happens under it.
    std::uint64_t version = 0;
};
