#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/SdfText.h"

/// Reveals the text on its object one character at a time, a character each `charsPerSecond`
/// seconds at most once a frame; time beyond the interval is dropped. Markup is revealed like any
/// other text, and a pair of surrogates as one character. Owned by its scene object; main thread.
class TypewriterEffect final : public Component {
    DECLARE_TYPE(TypewriterEffect, Component)

public:
    /// Seconds between two characters, despite the name.
    float charsPerSecond = 0.2f;

    /// Takes the text shown now and reveals it from its first character; an empty one finishes at
    /// once.
    void Init();
    void AddFinishCallback(Action finish) { onFinished = std::move(finish); }
    /// Resumes, or after a finish plays again from the start.
    void StartEffect() { isActive = true; }
    /// Shows the whole text, and calls back.
    void FinishEffect();

    void Update() override;

private:
    std::string words;
    bool isActive = false;
    float timer = 0;
    Handle<SdfText> myText;
    /// The bytes of `words` that the characters shown take.
    std::size_t shownBytes = 0;
    Action onFinished;
};
