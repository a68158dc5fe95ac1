/*
 * Gets the writer from the starter on the first Show, then feeds it each progress until Release
 * clears both.
 */
#include "Engine/Tween/Tweener.h"

inline namespace Engine {

void Tweener::Show(float progress) {
    if (starter) {
        Writer made = std::exchange(starter, nullptr)();
        if (IsActive()) {
            writer = std::move(made);
        }
    }
    writer(progress);
}

void Tweener::Release(Ending) {
    starter = nullptr;
    writer = nullptr;
}

} // namespace Engine
