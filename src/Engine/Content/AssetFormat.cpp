/*
 * Maps a file's extension to the functions that turn its bytes into assets. AssetFormat::FindAll
 * picks rows of one table, and AssetSource then calls the read function of each row it wants. The
 * readers fall into three groups: classes that decode raw bytes, classes filled from a JSON
 * record, and templates built by a TreeReader. Scenes have no row, so IsLoadable tests for them
 * separately.
 */
#include "Engine/Content/AssetFormat.h"

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Base/Strings.h"
#include "Engine/Content/AssetPath.h"
#include "Engine/Content/AssetSource.h"
#include "Engine/Content/PictureFormat.h"
#include "Engine/Content/TextAsset.h"
#include "Engine/Content/TreeReader.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/SpriteAtlas.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Font.h"

inline namespace Engine {

namespace {

template <class T>
Assets Decode(const AssetFile& file) {
    return {T::Decode(file.bytes)};
}

template <class T>
Assets ReadFields(const AssetFile& file) {
    const Ref<Object> asset = MakeRef<T>();
    // The temporary document lives until the end of this statement, which is as long as Read needs
    // the root that points into it.
    TypeOf<T>().Read(*asset, ContentDocument(file.bytes).GetRoot(&file.source));
    return {asset};
}

Assets ReadAnyClass(const AssetFile& file) {
    const ContentDocument document(file.bytes);
    const Authored record = document.GetRoot(&file.source);
    // The record itself chooses the class, so one extension serves each class derived from Asset.
    const Type& type = ReadType(record, TypeOf<Asset>());
    const Ref<Object> asset = type.Create();
    type.Read(*asset, record, "type");
    return {asset};
}

Assets ReadTemplate(const AssetFile& file) {
    TreeReader reader(ContentDocument(file.bytes), TreeReader::Kind::Template, file.source);
    return {Ref<Object>(reader.TakeRoots().front())};
}

// Row order matters: FindAll keeps it, so the texture row must precede the sprite row for a
// picture's main asset to be the texture. AssetSource uses the addresses of these rows as cache
// keys.
const AssetFormat formats[] = {
    {".prefab", TypeOf<SceneObject>(), ReadTemplate},
    {".Asset", TypeOf<Asset>(), ReadAnyClass},
    {".txt", TypeOf<TextAsset>(), Decode<TextAsset>},
    {PictureFormat::pictureExtension, TypeOf<Texture2D>(), PictureFormat::ReadTexture},
    {PictureFormat::pictureExtension, TypeOf<Sprite>(), PictureFormat::ReadSprites},
    {PictureFormat::atlasExtension, TypeOf<SpriteAtlas>(), PictureFormat::ReadAtlas},
    {".shader", TypeOf<Shader>(), Decode<Shader>},
    {".mat", TypeOf<Material>(), ReadFields<Material>},
    {".mesh", TypeOf<Mesh>(), ReadFields<Mesh>},
    {".anim", TypeOf<AnimationClip>(), ReadFields<AnimationClip>},
    {".controller", TypeOf<AnimatorController>(), ReadFields<AnimatorController>},
    {".ogg", TypeOf<AudioClip>(), Decode<AudioClip>},
    {".wav", TypeOf<AudioClip>(), Decode<AudioClip>},
    {".ttf", TypeOf<Font>(), Decode<Font>},
};

} // namespace

std::vector<const AssetFormat*> AssetFormat::FindAll(std::string_view path) {
    // Without a dot, rfind gives npos, which substr would reject by throwing; the minimum turns it
    // into an empty extension. "Assets/Art/hero.png" gives ".png".
    const std::string_view extension = path.substr(std::min(path.rfind('.'), path.size()));
    std::vector<const AssetFormat*> found;
    for (const AssetFormat& format : formats) {
        if (Strings::EqualsIgnoringCase(extension, format.extension)) {
            found.push_back(&format);
        }
    }
    return found;
}

bool AssetFormat::IsLoadable(std::string_view path) {
    // The scene extension must match in case, unlike those in the table.
    return path.ends_with(AssetPath::sceneExtension) || !FindAll(path).empty();
}

} // namespace Engine
