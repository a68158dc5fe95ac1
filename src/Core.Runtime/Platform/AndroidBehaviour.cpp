/*
 * Turns script arguments into native values and passes them to the bridge as one static Java call.
 * The whole list is converted first, so an argument that cannot cross throws before the bridge is
 * called.
 */
#include "Core.Runtime/Platform/AndroidBehaviour.h"

#include "Sdk/NativeBridge.h"

namespace {

Sdk::NativeValue ToNative(const Variant& argument) {
    return std::visit(
        [&]<class T>(const T& value) -> Sdk::NativeValue {
            // Decided at compile time for each type the Variant can hold: one that NativeValue
            // holds as exactly that type passes, any other compiles to the throw.
            if constexpr (requires { Sdk::NativeValue(std::in_place_type<T>, value); }) {
                return value;
            } else {
                throw std::invalid_argument("Java cannot take the argument " + argument.ToString());
            }
        },
        argument.GetValue());
}

} // namespace

Ref<AndroidBehaviour> AndroidBehaviour::GetInstance() {
    static const auto& instance = *new Ref(MakeRef<AndroidBehaviour>());
    return instance;
}

void AndroidBehaviour::CallStatic(const std::string& javaClassName, const std::string& methodName,
                                  const std::vector<Variant>& args) {
    Sdk::NativeArguments arguments;
    for (const Variant& argument : args) {
        arguments.push_back(ToNative(argument));
    }
    Sdk::NativeBridge::Get().CallStatic(javaClassName, methodName, arguments);
}
