#pragma once

inline namespace Engine {

/// The process's one `T`, made on first use and never destroyed: the home of a static service's
/// state, which so does not depend on the order in which statics are built or torn down.
template <class T>
T& Immortal() {
    static T* const instance = new T();
    return *instance;
}

} // namespace Engine
