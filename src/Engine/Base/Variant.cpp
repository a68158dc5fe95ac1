/*
 * Holds a script value as one alternative of a `std::variant` and converts it on request.
 * Constructors choose the alternative, and for objects also whether they are held weakly or
 * shared. `To` in the header relies on the conversions here: `ToNumber` falls back on `ToInteger`,
 * which treats null as 0 and throws for kinds that are not numbers.
 */
#include "Engine/Base/Variant.h"

#include "Engine/Base/Asset.h"

#include <fmt/format.h>

#include <array>
#include <bit>

inline namespace Engine {

namespace {

// The plain overloads win over the template for the kinds they name; the template takes numbers,
// objects and vector kinds.
struct TextForm {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(const Variant::Enum& e) const { return e.info->NameOf(e.value); }

    template <class T>
    std::string operator()(const T& value) const {
        if constexpr (std::is_arithmetic_v<T>) {
            return fmt::format("{}", value);
        } else if constexpr (isHandle<T> || isRef<T>) {
            // An empty or dead handle gives an empty text, as null does.
            return value ? value->ToString() : std::string();
        } else {
            // The vector kinds are plain rows of floats.
            const auto row = std::bit_cast<std::array<float, sizeof(T) / sizeof(float)>>(value);
            return fmt::format("({})", fmt::join(row, ", "));
        }
    }
};

} // namespace

Variant::Variant() = default;
Variant::Variant(bool flag) : value(flag) {}
Variant::Variant(double number) : value(number) {}
Variant::Variant(std::int64_t number) : value(number) {}
Variant::Variant(std::uint64_t number) : value(number) {}
Variant::Variant(std::string text) : value(std::move(text)) {}
Variant::Variant(Enum enumValue) : value(enumValue) {}
Variant::Variant(const Vector2& vector) : value(std::in_place_type<Vector2>, vector) {}
Variant::Variant(const Vector3& vector) : value(std::in_place_type<Vector3>, vector) {}
Variant::Variant(const Vector4& vector) : value(std::in_place_type<Vector4>, vector) {}
Variant::Variant(const Quaternion& rotation) : value(std::in_place_type<Quaternion>, rotation) {}
Variant::Variant(const Color& color) : value(std::in_place_type<Color>, color) {}
Variant::Variant(const Variant&) = default;
Variant::Variant(Variant&&) noexcept = default;
Variant& Variant::operator=(const Variant&) = default;
Variant& Variant::operator=(Variant&&) noexcept = default;
Variant::~Variant() = default;

// An `Object` that is no `Asset` is held weakly, so a script does not keep it alive. Assets and
// other counted objects are shared, and live at least as long as the variant holds them. A null
// pointer leaves the variant null.
Variant::Variant(RefCounted* object) {
    auto* const engineObject = dynamic_cast<Object*>(object);
    if (engineObject && !dynamic_cast<Asset*>(engineObject)) {
        value.emplace<Handle<Object>>(engineObject);
    } else if (object) {
        value.emplace<Ref<RefCounted>>(object);
    }
}

// A weak handle turns null when its object ends, so the answer can change without an assignment.
bool Variant::IsNull() const {
    const auto* const handle = Find<Handle<Object>>();
    return Find<std::monostate>() || (handle && !*handle);
}

RefCounted* Variant::GetObject() const {
    if (const auto* const handle = Find<Handle<Object>>()) {
        return handle->Get();
    }
    const auto* const shared = Find<Ref<RefCounted>>();
    return shared ? shared->Get() : nullptr;
}

std::string Variant::ToString() const {
    return std::visit(TextForm(), value);
}

double Variant::ToNumber() const {
    if (const auto* const number = Find<double>()) {
        return *number;
    }
    // Converted here because `ToInteger` would wrap values from 2^63 up: the largest one would
    // arrive as -1.
    if (const auto* const number = Find<std::uint64_t>()) {
        return static_cast<double>(*number);
    }
    // Signed integers, null and mismatches are left to `ToInteger`. Integers beyond 2^53 may be
    // rounded by the cast.
    return static_cast<double>(ToInteger());
}

std::int64_t Variant::ToInteger() const {
    if (const auto* const number = Find<double>()) {
        // 2.9 gives 2 and -2.9 gives -2, while 1e30 gives 0.
        return WholePart(*number);
    }
    if (const auto* const number = Find<std::int64_t>()) {
        return *number;
    }
    if (const auto* const number = Find<std::uint64_t>()) {
        return static_cast<std::int64_t>(*number);
    }
    // Booleans and texts throw as well, even a text such as "12".
    if (!IsNull()) {
        ThrowMismatch("number");
    }
    return 0;
}

void Variant::ThrowMismatch(const std::string& expected) const {
    throw std::invalid_argument(fmt::format("{} expected, got '{}'", expected, ToString()));
}

} // namespace Engine
