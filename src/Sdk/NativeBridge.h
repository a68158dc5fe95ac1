#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Sdk {

/// Stands for the current activity among the arguments of a static call.
struct CurrentActivity {
    bool operator==(const CurrentActivity&) const = default;
};

/// What can cross to the native side and back. The empty state is null, and the result of a method
/// that has none.
using NativeValue = std::variant<std::monostate, bool, int, std::int64_t, float, double,
                                 std::string, CurrentActivity>;
using NativeArguments = std::vector<NativeValue>;

/// The value if it is a `T`; otherwise false, zero or the empty text.
template <class T>
T ValueAs(const NativeValue& value) {
    const T* held = std::get_if<T>(&value);
    return held ? *held : T{};
}

/// The door to the phone's native side: the application's activity and its Java classes. What the
/// native method throws comes out of the call as a `std::exception`. Main thread.
class NativeBridge {
public:
    /// The installed bridge; a DesktopBridge unless a port has installed its own.
    static NativeBridge& Get();
    static void Install(std::unique_ptr<NativeBridge> bridge);

    /// How the native side hands in results that come later: calls `method` (`FieldTable::Method`)
    /// on the scene object of that name, early in a coming frame. Any thread.
    static void SendMessage(std::string objectName, std::string method, std::string text);

    virtual ~NativeBridge() = default;

    /// Calls an instance method of the current activity. Without an activity it gives null.
    virtual NativeValue CallActivity(std::string_view method, const NativeArguments& arguments) = 0;

    /// Gives null without a call if an argument is the current activity and there is none.
    virtual NativeValue CallStatic(std::string_view javaClass, std::string_view method,
                                   const NativeArguments& arguments) = 0;
};

} // namespace Sdk
