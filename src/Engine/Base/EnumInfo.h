#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline namespace Engine {

/// Follows an enum that content or scripts see, in its namespace (for a nested enum, after the
/// class): `ENUM_NAMES(Image::Fill, Horizontal, Vertical, Radial);`
#define ENUM_NAMES(Enum, ...)                                                                      \
    [[maybe_unused]] inline const Engine::EnumInfo& DescribeEnum(Enum) {                           \
        using enum Enum;                                                                           \
        static const Engine::EnumInfo& info =                                                      \
            *new Engine::EnumInfo(#Enum, #__VA_ARGS__, std::initializer_list<Enum>{__VA_ARGS__});  \
        return info;                                                                               \
    }                                                                                              \
    static_assert(sizeof(Enum) <= sizeof(int))

/// The names of an enum's values.
class EnumInfo {
public:
    struct Entry {
        std::string name;
        int value;
    };

    template <class Enum>
    EnumInfo(std::string_view name, std::string_view names, std::initializer_list<Enum> values)
        : name(name) {
        for (const Enum value : values) {
            AddNext(names, static_cast<int>(value));
        }
    }

    const std::string& GetName() const { return name; }
    const std::vector<Entry>& GetEntries() const { return entries; }
    std::optional<int> Parse(std::string_view text) const;

    /// The value's name, or its digits when it has none.
    std::string NameOf(int value) const;

private:
    void AddNext(std::string_view& names, int value);

    std::string name;
    std::vector<Entry> entries;
};

template <class Enum>
std::string EnumName(Enum value) {
    return DescribeEnum(value).NameOf(static_cast<int>(value));
}

} // namespace Engine
