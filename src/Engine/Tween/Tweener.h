#pragma once

#include "Engine/Tween/Tween.h"

inline namespace Engine {

/// A tween of one value.
class Tweener final : public Tween {
public:
    /// Writes the value for an eased progress.
    using Writer = Callback<void(float)>;

    /// Reads the start value, and returns the writer that knows it.
    using Starter = Callback<Writer()>;

    Tweener(float seconds, Starter starter)
        : Tween(seconds, Ease::OutQuad), starter(std::move(starter)) {}

private:
    void Show(float progress) override;
    void Release(Ending) override;

    Starter starter;
    Writer writer;
};

} // namespace Engine
