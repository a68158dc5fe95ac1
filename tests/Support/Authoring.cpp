/*
 * Fills objects from JSON and resolves the references in it by name, against one table of assets
 * shared by the whole process.
 */
#include "Support/Authoring.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Content/ContentDocument.h"

#include <map>

namespace Testing {
namespace {

struct Library final : ReferenceResolver {
    // Throws std::out_of_range for a name that has not been provided yet.
    Ref<Object> Resolve(const std::string& name, const Type&) override { return assets.at(name); }

    std::map<std::string, Ref<Asset>> assets;
};

} // namespace

void Provide(const std::string& name, const Ref<Asset>& asset) {
    asset->SetName(name);
    // A later asset of the same name replaces the earlier one.
    Immortal<Library>().assets[name] = asset;
}

void ReadFields(Object& object, std::string_view json) {
    object.GetType().Read(object, ContentDocument(json).GetRoot(&Immortal<Library>()));
}

} // namespace Testing
