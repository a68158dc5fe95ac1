#pragma once

#include "Engine/Base/Ref.h"
#include "GamePlay/Battle/BaseController.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
    struct Entry {
        std::string id;
        Ref<BaseController> role;
    };
    /// Sorted by id, and walked in place: a tick reads the controllers one after another.
    using Registry = std::vector<Entry>;

    /// The entry of `id`, or where it would go.
    template <class Entries>
    static auto Seek(Entries& entries, std::string_view id) {
        return std::ranges::lower_bound(
            entries, id, {}, [](const Entry& entry) { return std::string_view(entry.id); });
    }
    /// Keeps a controller that leaves the registry during a walk until the walk is over, since it
    /// may be the one being ticked.
    void Release(Ref<BaseController>&& role);

    Registry roleDict;
    /// What `Update` walks once `InitValues` has run.
    const Registry* values = nullptr;
    /// Counts the changes of `roleDict`, so that a walk notices one that happens under it.
    std::uint64_t version = 0;
    /// Walks under way, counting the nested ones.
    int walks = 0;
    std::vector<Ref<BaseController>> released;
};
