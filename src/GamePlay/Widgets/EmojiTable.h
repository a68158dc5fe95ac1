#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

/// The atlas cell of one emoji, in the atlas's texture coordinates.
struct EmojiInfo {
    float x = 0;
    /// The bottom edge.
    float y = 0;
    float size = 0;
};

/// Which emoji there are: their cells by tag ("[smile}"), and the tags of the Unicode forms that
/// texts may hold in their place. The game's "emoji" text (docs/content-formats.md) fills the
/// process's table when an emoji text first needs it. Main thread.
class EmojiTable {
public:
    /// Read once a process, on the first call. A malformed row throws, on that call only: the rows
    /// before it stay, and the table is not read again. No "emoji" text leaves it empty.
    static const EmojiTable& Get();

    /// Adds the rows of a table's text. Throws at a malformed row, keeping the rows before it.
    void Read(std::string_view text);

    const EmojiInfo* FindCell(std::u16string_view tag) const;
    const std::u16string* FindTag(std::u16string_view form) const;
    bool HasForms() const { return !tags.empty(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view text) const {
            return std::hash<std::u16string_view>()(text);
        }
    };
    template <class T>
    using Map = std::unordered_map<std::u16string, T, Hash, std::equal_to<>>;

    void ReadRow(std::string_view row);

    Map<EmojiInfo> cells;
    Map<std::u16string> tags;
};
