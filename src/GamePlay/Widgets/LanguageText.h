#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/SdfText.h"

/// Fills a distance-field label with the translation of `key`, which the scripts' global function
/// "GetLanguage" gives, once when it starts and again whenever the scripts apply a key. Owned by
/// its scene object; main thread.
class LanguageText final : public Component {
    DECLARE_TYPE(LanguageText, Component)

public:
    /// May be empty: the label then keeps the text it was made with.
    std::string key;
    /// The label; the one on the same object when none is set.
    Handle<SdfText> text;

    /// Shows the translation of `newKey`, which is not stored: `GetKey` still gives `key`. Without
    /// a label, or while the scripts give no "GetLanguage", the label stays as it is.
    void ApplayKey(const std::string& newKey);
    const std::string& GetKey() const { return key; }

    void Awake() override;
    void Start() override;
};
