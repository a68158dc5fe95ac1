#pragma once

#include "Engine/Base/Asset.h"

inline namespace Engine {

/// The content of a .txt file.
class TextAsset final : public Asset {
    DECLARE_TYPE(TextAsset, Asset)

public:
    /// Drops a byte-order mark.
    static Ref<TextAsset> Decode(std::string_view bytes);

    explicit TextAsset(std::string text = {}) : text(std::move(text)) {}

    const std::string& GetText() const { return text; }
    std::string ToString() const override { return text; }

private:
    std::string text;
};

} // namespace Engine
