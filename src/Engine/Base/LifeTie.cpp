#include "Engine/Base/LifeTie.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"

#include <unordered_map>
#include <vector>

inline namespace Engine {

namespace {

struct Ties {
    /// The actions of the ties that have not run, by key.
    std::unordered_map<std::uint64_t, Action> actions;
    /// The keys made for each tied object, untied ones among them until a trim.
    std::unordered_map<int, std::vector<std::uint64_t>> keys;
    std::uint64_t lastKey = 0;
};

} // namespace

LifeTie::LifeTie(const Handle<Object>& object, Action onEnd) {
    Object* const tied = object.Get();
    if (!tied) {
        return;
    }
    auto& ties = Immortal<Ties>();
    key = ++ties.lastKey;
    ties.actions.emplace(key, std::move(onEnd));
    std::vector<std::uint64_t>& keys = ties.keys[object.GetId()];
    // Trimming when full keeps an object that is tied and untied again and again at a constant
    // cost a tie.
    if (keys.size() == keys.capacity()) {
        std::erase_if(keys, [&](std::uint64_t each) { return !ties.actions.contains(each); });
    }
    keys.push_back(key);
    tied->tied = true;
}

LifeTie& LifeTie::operator=(LifeTie&& other) noexcept {
    if (this != &other) {
        Untie();
        key = std::exchange(other.key, 0);
    }
    return *this;
}

LifeTie::operator bool() const noexcept {
    return key != 0 && Immortal<Ties>().actions.contains(key);
}

void LifeTie::Untie() noexcept {
    if (key != 0) {
        Immortal<Ties>().actions.erase(std::exchange(key, 0));
    }
}

void LifeTie::RunTies(int objectId) {
    auto& ties = Immortal<Ties>();
    const auto found = ties.keys.find(objectId);
    if (found == ties.keys.end()) {
        return;
    }
    const std::vector<std::uint64_t> keys = std::move(found->second);
    ties.keys.erase(found);
    // Each action is taken out before it runs, so that it may drop its own tie or others of the
    // object, and those not yet run are then skipped.
    for (const std::uint64_t each : keys) {
        const auto action = ties.actions.find(each);
        if (action == ties.actions.end()) {
            continue;
        }
        const Action onEnd = std::move(action->second);
        ties.actions.erase(action);
        Log::Guard([&] { onEnd(); });
    }
}

} // namespace Engine
