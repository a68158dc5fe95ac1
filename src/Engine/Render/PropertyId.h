#pragma once

#include <string>
#include <string_view>

inline namespace Engine {

/// Names a shader property. Made from a name it costs a look-up, so per-frame code keeps it in a
/// constant. Scripts hold it as a number. Any thread.
class PropertyId {
public:
    PropertyId(std::string_view name);
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(int number) : number(number) {}

    int GetNumber() const { return number; }

    /// Empty for a number that no name has.
    std::string GetName() const;

    bool operator==(const PropertyId&) const = default;

private:
    int number;
};

} // namespace Engine
