#pragma once

#include "Engine/Base/Variant.h"

#include <vector>

/// Lets a script call any static Java method. Main thread.
class AndroidBehaviour : public RefCounted {
public:
    static Ref<AndroidBehaviour> GetInstance();

    /// Only nil, booleans, numbers and texts can cross; anything else throws, as does a Java
    /// exception.
    void CallStatic(const std::string& javaClassName, const std::string& methodName,
                    const std::vector<Variant>& args);
};
