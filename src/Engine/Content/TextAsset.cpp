/*
 * Turns the bytes of a text file into an asset, cutting off the three-byte UTF-8 mark if they
 * start with it.
 */
#include "Engine/Content/TextAsset.h"

#include "Engine/Base/FieldTable.h"

inline namespace Engine {

DEFINE_TYPE(TextAsset) {
    table.Field<&TextAsset::text>("text");
}

Ref<TextAsset> TextAsset::Decode(std::string_view bytes) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return MakeRef<TextAsset>(std::string(bytes.substr(bytes.starts_with(mark) ? mark.size() : 0)));
}

} // namespace Engine
