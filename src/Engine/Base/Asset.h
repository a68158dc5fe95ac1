#pragma once

#include "Engine/Base/Object.h"

inline namespace Engine {

/// Content that is shared through `Ref`: a texture, a material, a clip, a configuration record.
/// Destroying one takes it away from the scripts; native holders keep a valid object.
class Asset : public Object {
    DECLARE_TYPE(Asset, Object)

public:
    const std::string& GetName() const override { return name; }
    void SetName(std::string newName) override { name = std::move(newName); }

    /// A new asset with the same authored fields. A class with other data adds that.
    virtual Ref<Asset> Clone() const;

private:
    std::string name;
};

/// True for scene objects and components, which others hold by `Handle`, not by `Ref`.
template <class T>
concept SceneOwned = std::is_base_of_v<Object, T> && !std::is_base_of_v<Asset, T> &&
                     !std::is_same_v<std::remove_const_t<T>, Object>;

} // namespace Engine
