#pragma once

#include <utility>

inline namespace Engine {

/// Runs a function when the scope ends, however it ends.
template <class Function>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Function function) : function(std::move(function)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { function(); }

private:
    Function function;
};

} // namespace Engine
