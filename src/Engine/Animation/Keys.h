#pragma once

#include "Engine/Base/FieldTable.h"

#include <algorithm>

inline namespace Engine {

enum class Interpolation {
    Linear,
    /// Slows down into each key and speeds up out of it.
    Smooth,
    /// Holds each value until the next key.
    Step,
};
ENUM_NAMES(Interpolation, Linear, Smooth, Step);

/// A value over time, constant before its first key and after its last. Authored as a list of
/// [time, value] in order of time. Values that cannot be mixed, such as sprites, always step.
template <class T>
class Keys {
public:
    explicit operator bool() const { return !keys.empty(); }
    float GetEndTime() const { return keys.empty() ? 0 : keys.back().time; }

    /// There must be a key.
    T Sample(float time, Interpolation interpolation = Interpolation::Linear) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) {
            return next->value;
        }
        const Key& key = next[-1];
        if constexpr (requires { key.value * 1.0f; } && !std::is_same_v<T, bool>) {
            if (next != keys.end() && interpolation != Interpolation::Step) {
                const float t = InverseLerp(key.time, next->time, time);
                const float eased =
                    interpolation == Interpolation::Smooth ? t * t * (3 - 2 * t) : t;
                return key.value + (next->value - key.value) * eased;
            }
        }
        return key.value;
    }

    friend void ReadAuthored(Keys& value, const Authored& source) {
        value.keys.clear();
        for (const Authored& item : source.GetItems()) {
            const std::vector<Authored> pair = item.GetItems();
            if (pair.size() != 2) {
                item.Fail("a key is [time, value]");
            }
            Key key{pair[0].AsFloat()};
            if (key.time < value.GetEndTime()) {
                item.Fail("keys go in order of time, from 0");
            }
            Fields::Read(key.value, pair[1]);
            value.keys.push_back(std::move(key));
        }
    }

private:
    struct Key {
        float time;
        T value{};
    };

    std::vector<Key> keys;
};

} // namespace Engine
