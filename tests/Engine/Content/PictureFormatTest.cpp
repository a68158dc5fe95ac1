/*
 * Packs generated pictures and checks the pixels that come back through textures, sprites,
 * materials and atlases. Picture paints each pixel with its picture's number and its position, and
 * PixelOf reads relative to a sprite's rect on its page, so a shifted, swapped or lost pixel shows
 * by its colour. The later tests cover atlases fetched on demand, projects the packer refuses, and
 * the built-in assets.
 */
#include "Engine/Content/AssetBundle.h"
#include "Engine/Content/BuiltinResources.h"
#include "Engine/Os/BuiltinFiles.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/SpriteAtlas.h"
#include "Support/TestProject.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using namespace Testing;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Each pixel tells its picture and its position.
Color32 Mark(int picture, int x, int y) {
    // Picture numbers and coordinates must stay below 256, or the casts would make different
    // pixels look alike.
    return {static_cast<uint8_t>(picture), static_cast<uint8_t>(x), static_cast<uint8_t>(y), 255};
}

std::string Picture(int id, int width, int height) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bitmap.At(x, y) = Mark(id, x, y);
        }
    }
    return bitmap.EncodePng();
}

/// From the bottom left of the sprite.
Color32 PixelOf(Sprite& sprite, int x, int y) {
    const Rect rect = sprite.GetRect();
    // Coordinates just outside the rect read the page around the sprite, which the test of
    // repeated edges relies on.
    return sprite.GetTexture()->GetBitmap().At(int(rect.x) + x, int(rect.y) + y);
}

Ref<AssetBundle> Open(const std::string& name) {
    return AssetBundle::LoadFromFile(BundleDirectory() + name);
}

template <class T>
Ref<T> Load(const Ref<AssetBundle>& bundle, const std::string& name) {
    return bundle->LoadAsset(name, TypeOf<T>()).template As<T>();
}

TEST(PictureFormat, GivesOneTextureToItsSpritesAndToMaterials) {
    PackProject(
        {{"Assets/a.png", Picture(1, 8, 4)},
         {"Assets/a.png.json", R"({"wrapMode": "Repeat", "border": [1, 2, 3, 0]})"},
         {"Assets/m.mat", R"({"shader": "Lit", "properties": {"_MainTex": "Assets/a.png"}})"}});
    const auto bundle = Open("assets.bundle");
    const auto sprite = Load<Sprite>(bundle, "a");
    EXPECT_EQ(sprite->GetRect().width, 8);
    EXPECT_EQ(sprite->GetBorder().z, 3);
    EXPECT_EQ(sprite->GetTexture()->wrapMode, TextureWrapMode::Repeat);
    // Asked for as a plain Object, a picture gives its texture and not its sprite.
    EXPECT_EQ(sprite->GetTexture(), Load<Object>(bundle, "a"));
    EXPECT_EQ(sprite->GetTexture(), Load<Material>(bundle, "m")->GetMainTexture());
    EXPECT_EQ(Load<Material>(bundle, "m")->GetShader(), Shader::Find("Lit"));
}

TEST(AtlasPacker, KeepsEveryPixelAcrossPagesAndRepeatsTheEdges) {
    constexpr int count = 12;
    Project project = {
        {"Assets/UI/Atlas/All.spriteatlas", R"({"sources": ["Assets/UI"], "maxSize": 64})"},
        {"Assets/UI/sheet.png", Picture(99, 16, 16)},
        {"Assets/UI/sheet.png.json",
         R"({"sprites": [{"name": "corner", "rect": [8, 4, 8, 12], "pivot": [0, 1]}]})"}};
    for (int i = 0; i < count; ++i) {
        project["Assets/UI/" + std::to_string(i) + ".png"] = Picture(i, 10 + i, 30 - i);
    }
    PackProject(project);
    const auto atlas = Load<SpriteAtlas>(Open("assets/ui/atlas.bundle"), "All");
    ASSERT_EQ(atlas->GetSpriteCount(), count + 1);
    std::set<Ref<Texture2D>> pages;
    for (int i = 0; i < count; ++i) {
        Sprite& sprite = *atlas->GetSprite(std::to_string(i));
        pages.insert(sprite.GetTexture());
        // The loops run one pixel past each side. Clamping names the nearest edge pixel, which
        // must be repeated there so that filtering does not pick up a neighbour.
        for (int y = -1; y <= 30 - i; ++y) {
            for (int x = -1; x <= 10 + i; ++x) {
                ASSERT_EQ(PixelOf(sprite, x, y),
                          Mark(i, std::clamp(x, 0, 9 + i), std::clamp(y, 0, 29 - i)));
            }
        }
    }
    // The twelve pictures cover 4414 pixels, more than the 4096 of one 64 by 64 page, so a second
    // page is needed.
    EXPECT_GT(pages.size(), 1);
    const auto corner = Load<Sprite>(Open("assets/ui.bundle"), "sheet");
    EXPECT_EQ(corner, atlas->GetSprite("corner"));
    // The rect starts at (8, 4), so the sprite's first pixel is that one of the sheet; the pivot's
    // 1 is the full height, 12 pixels.
    EXPECT_EQ(PixelOf(*corner, 0, 0), Mark(99, 8, 4));
    EXPECT_EQ(corner->GetPivot().y, 12);
}

TEST(AtlasPacker, ALateBoundSpriteAsksForItsAtlasWhenFirstDrawn) {
    PackProject(
        {{"Assets/A/Late.spriteatlas", R"({"sources": ["Assets/a.png"], "lateBinding": true})"},
         {"Assets/a.png", Picture(7, 4, 4)}});
    // Called when the sprite first needs its texture; the answer may be given at once, as here.
    SpriteAtlas::atlasRequested = [](const std::string& name,
                                     const SpriteAtlas::Delivery& deliver) {
        deliver(Load<SpriteAtlas>(Open("assets/a.bundle"), name));
    };
    const auto sprite = Load<Sprite>(Open("assets.bundle"), "a");
    // Must be checked before GetTexture, which opens the second bundle.
    EXPECT_EQ(AssetBundle::GetAllLoaded().size(), 1);
    ASSERT_TRUE(sprite->GetTexture());
    EXPECT_EQ(PixelOf(*sprite, 3, 2), Mark(7, 3, 2));
}

TEST(AtlasPacker, RefusesWhatItCannotPack) {
    const std::string all = R"({"sources": ["Assets"]})";
    // An 8 by 8 picture needs 10 by 10 with its repeated edges, so maxSize 9 is too small. Two
    // sprites without names both fall back to the picture's name, a. The rect at x 1 ends at 9,
    // outside the picture.
    const std::pair<Project, std::string> cases[] = {
        {{{"Assets/x.spriteatlas", R"({"sources": ["Assets/None"]})"}}, "sources: there is no"},
        {{{"Assets/x.spriteatlas", R"({"sources": ["Assets"], "maxSize": 9})"}}, "than maxSize"},
        {{{"Assets/x.spriteatlas", all}, {"Assets/y.spriteatlas", all}}, "x.spriteatlas already"},
        {{{"Assets/x.spriteatlas", all}, {"Assets/a.png.json", R"({"sprites": [{}, {}]})"}},
         "'a' too"},
        {{{"Assets/a.png.json", R"({"rect": [1, 0, 8, 8]})"}}, "Assets/a.png: rect: "},
        {{{"Assets/b.png", "no picture"}}, "Assets/b.png: "},
    };
    for (auto [project, error] : cases) {
        project["Assets/a.png"] = Picture(0, 8, 8);
        const Project& files = project;
        EXPECT_THAT([&] { PackProject(files); }, ThrowsMessage<AuthoringError>(HasSubstr(error)));
    }
}

TEST(BuiltinResources, EveryBuiltinAssetLoads) {
    for (const BuiltinFile& file : BuiltinFiles::List()) {
        BuiltinResources::GetSource().LoadAll("builtin/" + std::string(file.path), TypeOf<Asset>());
    }
    EXPECT_TRUE(BuiltinResources::Load<Asset>("Meshes/Cube"));
    EXPECT_FALSE(BuiltinResources::Load<Sprite>("Meshes/Cube"));
}

} // namespace
