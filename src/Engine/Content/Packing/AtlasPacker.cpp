/*
 * Packs the sprites of several pictures into square atlas pages, working purely on the project's
 * map of files. An Atlas reads its settings, cuts each sprite out with a margin, and queues it as
 * a rectangle for stb_rect_pack. FillPage then draws as many as fit, and Pack repeats it until the
 * queue is empty. The results go back into the map: page pictures with their settings, source
 * settings that name the atlas, and the atlas file itself, which becomes a list of pages.
 */
#include "Engine/Content/Packing/AtlasPacker.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Strings.h"
#include "Engine/Content/AssetPath.h"
#include "Engine/Content/ContentDocument.h"
#include "Engine/Content/PictureFormat.h"
#include "Engine/Render/Bitmap.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <set>

inline namespace Engine {

namespace {

using Json = nlohmann::ordered_json;

/// Each sprite's edge pixels are repeated this far, so that filtering never reads a neighbour.
constexpr int margin = 2;

struct AtlasSettings {
    static void Describe(FieldTable<AtlasSettings>& table) {
        table.Field<&AtlasSettings::sources>("sources")
            .Field<&AtlasSettings::maxSize>("maxSize")
            .Field<&AtlasSettings::filterMode>("filterMode")
            .Field<&AtlasSettings::lateBinding>("lateBinding");
    }

    std::vector<std::string> sources;
    int maxSize = 2048;
    FilterMode filterMode = FilterMode::Bilinear;
    bool lateBinding = false;
};

// The sprite's rect first refers to the source picture; FillPage replaces it with the place on the
// page.
struct Tile {
    SpriteSettings sprite;
    /// With the margin.
    Bitmap pixels;
};

Json ToJson(const SpriteSettings& sprite) {
    // The rect must be set here, as it is dereferenced without a test.
    const Rect rect = *sprite.rect;
    const Vector4 border = sprite.border;
    return {{"name", sprite.name},
            {"rect", {rect.x, rect.y, rect.width, rect.height}},
            {"pivot", {sprite.pivot.x, sprite.pivot.y}},
            {"pixelsPerUnit", sprite.pixelsPerUnit},
            {"border", {border.x, border.y, border.z, border.w}}};
}

Bitmap CutWithMargin(const Bitmap& picture, Rect rect) {
    const int width = static_cast<int>(rect.width);
    const int height = static_cast<int>(rect.height);
    Bitmap tile(width + 2 * margin, height + 2 * margin);
    for (int y = 0; y < tile.GetHeight(); ++y) {
        for (int x = 0; x < tile.GetWidth(); ++x) {
            tile.At(x, y) =
                picture.At(static_cast<int>(rect.x) + std::clamp(x - margin, 0, width - 1),
                           static_cast<int>(rect.y) + std::clamp(y - margin, 0, height - 1));
        }
    }
    return tile;
}

/// Places as many as fit in a square, and returns whether that is all.
bool Arrange(std::vector<stbrp_rect>& places, int side) {
    // One node per column lets stb_rect_pack work at full precision. The context points into this
    // vector, which must outlive the packing call.
    std::vector<stbrp_node> nodes(side);
    stbrp_context context;
    stbrp_init_target(&context, side, side, nodes.data(), side);
    // Each call starts from an empty square and overwrites the positions and was_packed flags of
    // the call before.
    return stbrp_pack_rects(&context, places.data(), static_cast<int>(places.size())) != 0;
}

class Atlas {
public:
    Atlas(ProjectFiles& files, const std::string& path) : files(files), path(path) {
        Fields::Read(settings, ContentDocument(files.at(path)).GetRoot());
        if (settings.maxSize < 1 || settings.maxSize > Bitmap::maxSize) {
            throw AuthoringError(fmt::format("maxSize: expected 1 to {}", Bitmap::maxSize));
        }
    }

    // The loop ends because Add refuses tiles larger than maxSize, so each page can take at least
    // one.
    void Pack() {
        for (const std::string& picture : FindPictures()) {
            NamingFile(picture, [&] { TakeSprites(picture); });
        }
        Json pages = Json::array();
        while (!unplaced.empty()) {
            // The count of finished pages is the number of the next one, starting at 0.
            const auto page =
                fmt::format("{}.{}{}", path, pages.size(), PictureFormat::pictureExtension);
            FillPage(page);
            pages.push_back(page);
        }
        // Overwrites the settings that the constructor read, so the sources are no longer in the
        // file afterwards.
        files[path] = Json{{"version", ContentDocument::version}, {"pages", pages}}.dump();
    }

private:
    std::set<std::string> FindPictures() const {
        // The pages of other atlases may already lie in a listed folder.
        const auto isPicture = [](const std::string& file) {
            return Strings::ToLower(file).ends_with(PictureFormat::pictureExtension) &&
                   !Strings::Contains(file, PictureFormat::atlasExtension);
        };
        // A set takes a picture once even if it is listed both by itself and through its folder.
        // It also holds copies of the names, independent of the entries that TakeSprites adds to
        // the map.
        std::set<std::string> pictures;
        for (const std::string& source : settings.sources) {
            bool found = false;
            for (const auto& [file, bytes] : files) {
                // A source is a file or a folder without a trailing slash, and its subfolders do
                // not count: "Assets/Art" covers "Assets/Art/hero.png" but not
                // "Assets/Art/UI/ok.png".
                if ((file == source || AssetPath::GetFolder(file) == source) && isPicture(file)) {
                    pictures.insert(file);
                    found = true;
                }
            }
            if (!found) {
                throw AuthoringError(fmt::format("sources: there is no picture at '{}'", source));
            }
        }
        return pictures;
    }

    void TakeSprites(const std::string& picture) {
        std::string& text =
            files.try_emplace(picture + PictureSettings::ending, "{}").first->second;
        const PictureSettings own = PictureSettings::Parse(picture, text);
        // The name was set when an atlas took the picture, so a picture listed by two atlases
        // fails at the second.
        if (!own.atlas.empty()) {
            throw AuthoringError("the picture is in " + own.atlas + " already");
        }
        const Bitmap bitmap = Bitmap::Decode(files.at(picture));
        const Vector2 size = {static_cast<float>(bitmap.GetWidth()),
                              static_cast<float>(bitmap.GetHeight())};
        Json rewritten = Json::parse(text);
        // Replaces these three members and keeps the picture's other settings.
        rewritten.update(
            {{"atlas", path}, {"lateBinding", settings.lateBinding}, {"sprites", Json::array()}});
        for (const SpriteSettings& sprite : own.GetSprites(picture, size)) {
            Add({sprite, CutWithMargin(bitmap, *sprite.rect)});
            // Written with the rect in the source picture; the copy inside the tile is the one
            // that later moves to the page.
            rewritten["sprites"].push_back(ToJson(sprite));
        }
        text = rewritten.dump();
    }

    void Add(Tile tile) {
        const int width = tile.pixels.GetWidth();
        const int height = tile.pixels.GetHeight();
        // Names must be unique across all pictures of the atlas, not just within one.
        if (!names.insert(tile.sprite.name).second) {
            throw AuthoringError(fmt::format("another sprite is named '{}' too", tile.sprite.name));
        }
        if (std::max(width, height) > settings.maxSize) {
            throw AuthoringError(fmt::format(
                "with its margin, the sprite '{}' is larger than maxSize", tile.sprite.name));
        }
        // The id is the index that the tile gets in the next statement, so the two pushes belong
        // together.
        unplaced.push_back({.id = static_cast<int>(tiles.size()), .w = width, .h = height});
        tiles.push_back(std::move(tile));
    }

    void FillPage(const std::string& page) {
        int side = std::min(32, settings.maxSize);
        // Doubles the side until everything fits or the limit is reached. With a maxSize of 100 it
        // tries 32, 64 and 100; what does not fit at 100 waits for the next page.
        while (!Arrange(unplaced, side) && side < settings.maxSize) {
            side = std::min(2 * side, settings.maxSize);
        }
        Bitmap bitmap(side, side);
        Json sprites = Json::array();
        for (const stbrp_rect& place : unplaced) {
            if (place.was_packed) {
                auto& [sprite, pixels] = tiles[place.id];
                bitmap.Paste(pixels, place.x, place.y);
                // Leaves out the margin: a 14 by 10 place at (0, 0) gives the rect (2, 2, 10, 6).
                sprite.rect = {static_cast<float>(place.x + margin),
                               static_cast<float>(place.y + margin),
                               static_cast<float>(place.w - 2 * margin),
                               static_cast<float>(place.h - 2 * margin)};
                sprites.push_back(ToJson(sprite));
            }
        }
        // Done after drawing, which still needs the places. What remains is the queue for the next
        // page.
        std::erase_if(unplaced, [](const stbrp_rect& place) { return place.was_packed; });
        files[page] = bitmap.EncodePng();
        files[page + PictureSettings::ending] =
            Json{{"filterMode", EnumName(settings.filterMode)}, {"sprites", sprites}}.dump();
    }

    ProjectFiles& files;
    std::string path;
    AtlasSettings settings;
    std::set<std::string> names;
    // Nothing is removed from here between pages, since the ids in unplaced are indices into it.
    std::vector<Tile> tiles;
    std::vector<stbrp_rect> unplaced;
};

} // namespace

void AtlasPacker::Pack(ProjectFiles& files, const std::string& atlasPath) {
    // Errors in a picture are wrapped twice, so the message names the atlas, then the picture,
    // then the reason.
    NamingFile(atlasPath, [&] { Atlas(files, atlasPath).Pack(); });
}

} // namespace Engine
