#pragma once

#include "Engine/Base/EnumInfo.h"
#include "Engine/Base/Handle.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"

#include <optional>
#include <variant>

inline namespace Engine {

/// Any value that a script can hold. A scene object or component is held weakly; a Lua table or
/// function is one more kind of `RefCounted`.
class Variant {
public:
    struct Enum {
        const EnumInfo* info;
        int value;
    };
    using Value =
        std::variant<std::monostate, bool, double, std::int64_t, std::uint64_t, std::string, Enum,
                     Vector2, Vector3, Vector4, Quaternion, Color, Handle<Object>, Ref<RefCounted>>;

    Variant();
    Variant(std::nullptr_t) : Variant() {}
    Variant(bool flag);
    Variant(int number) : Variant(static_cast<double>(number)) {}
    Variant(unsigned number) : Variant(static_cast<double>(number)) {}
    Variant(double number);
    Variant(std::int64_t number);
    Variant(std::uint64_t number);
    Variant(std::string text);
    Variant(std::string_view text) : Variant(std::string(text)) {}
    Variant(const char* text) : Variant(std::string(text)) {}
    Variant(Enum enumValue);
    Variant(const Vector2& vector);
    Variant(const Vector3& vector);
    Variant(const Vector4& vector);
    Variant(const Quaternion& rotation);
    Variant(const Color& color);
    Variant(RefCounted* object);

    template <class T>
    Variant(const Ref<T>& object) : Variant(object.GetRoot()) {}
    template <class T>
    Variant(const Handle<T>& object) : Variant(object.GetRoot()) {}
    template <class T>
    Variant(const std::optional<T>& maybe) : Variant(maybe ? Variant(*maybe) : Variant()) {}
    template <class T, class = std::enable_if_t<std::is_enum_v<T>>>
    Variant(T enumValue) : Variant(Enum{&DescribeEnum(enumValue), static_cast<int>(enumValue)}) {}

    Variant(const Variant&);
    Variant(Variant&&) noexcept;
    Variant& operator=(const Variant&);
    Variant& operator=(Variant&&) noexcept;
    ~Variant();

    /// True also for a destroyed scene object or component.
    bool IsNull() const;
    const Value& GetValue() const { return value; }

    /// Null unless the value is exactly a `T`. Integers of up to 32 bits are held as `double`.
    template <class T>
    const T* Find() const {
        return std::get_if<T>(&value);
    }

    /// The object held, however it is held; null for anything else.
    RefCounted* GetObject() const;

    /// Converts to a boolean, a number, a text or a vector kind. Null gives `T()`; another kind
    /// throws.
    template <class T>
    T To() const {
        if constexpr (std::is_same_v<T, Variant>) {
            return *this;
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(ToNumber());
        } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            return static_cast<T>(ToInteger());
        } else if constexpr (std::is_same_v<T, std::string>) {
            return ToString();
        } else {
            if (!Find<T>() && !IsNull()) {
                ThrowMismatch(ReadableName(typeid(T)));
            }
            return IsNull() ? T() : *Find<T>();
        }
    }

    /// Empty for null; booleans as True and False.
    std::string ToString() const;

private:
    double ToNumber() const;
    std::int64_t ToInteger() const;
    [[noreturn]] void ThrowMismatch(const std::string& expected) const;

    Value value;
};

/// Truncates toward zero; 0 for NaN and for what 64 bits cannot hold. A cast of the result to a
/// narrower integer wraps. This is how every script number becomes an integer.
inline std::int64_t WholePart(double number) {
    return number >= -0x1p63 && number < 0x1p63 ? static_cast<std::int64_t>(number) : 0;
}

} // namespace Engine
