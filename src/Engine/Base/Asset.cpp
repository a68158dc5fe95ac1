/*
 * Clones an asset by creating a new object of its runtime type, then copying name and fields.
 */
#include "Engine/Base/Asset.h"

#include "Engine/Base/FieldTable.h"

inline namespace Engine {

DEFINE_TYPE(Asset) {}

Ref<Asset> Asset::Clone() const {
    const Ref<Asset> copy = GetType().Create().As<Asset>();
    copy->name = name;
    GetType().Copy(*copy, *this, CopyMap());
    return copy;
}

} // namespace Engine
