/*
 * Serves the files under builtin/ from two places: a game's folder on the disk, and the files that
 * BuiltinFiles provides. A single BuiltinSource does the work behind the static methods of
 * BuiltinResources. Load lists the files that match a name without its extension and tries them in
 * turn, while references inside other files come through GetSource with a full path. Both end in
 * FindFile, where the game's file wins.
 */
#include "Engine/Content/BuiltinResources.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"
#include "Engine/Content/AssetPath.h"
#include "Engine/Content/AssetSource.h"
#include "Engine/Os/BuiltinFiles.h"
#include "Engine/Os/Files.h"

#include <algorithm>
#include <filesystem>
#include <map>

inline namespace Engine {

namespace {

class BuiltinSource final : public AssetSource {
public:
    std::optional<std::string_view> FindFile(const std::string& path) override {
        // Cuts off the root, so the path must start with "builtin/":
        // "builtin/Update/ExitGameUI.prefab" becomes "Update/ExitGameUI.prefab".
        const std::string_view inside =
            std::string_view(path).substr(AssetPath::builtinRoot.size());
        if (const std::string* own = FindGameFile(inside)) {
            return *own;
        }
        return BuiltinFiles::Find(inside);
    }

    /// The paths inside builtin/ that start with `prefix`, the game's first.
    std::vector<std::string> List(std::string_view prefix) const {
        std::vector<std::string> paths;
        // One folder is searched, without its subfolders. For the prefix "Update/ExitGameUI." it
        // is "Update" inside the game's folder.
        const std::filesystem::path folder =
            std::filesystem::path(gameFolder) / AssetPath::GetFolder(prefix);
        std::error_code ignored;
        if (!gameFolder.empty() && std::filesystem::is_directory(folder, ignored)) {
            for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
                std::string path = entry.path().lexically_relative(gameFolder).generic_string();
                if (entry.is_regular_file(ignored) && path.starts_with(prefix)) {
                    paths.push_back(std::move(path));
                }
            }
            // A directory is walked in no fixed order; sorting makes the choice among several
            // matching files repeatable.
            std::ranges::sort(paths);
        }
        // Marks where the game's paths end. The host's paths are compared with that part alone,
        // and begin() is taken anew each time because emplace_back may move the elements.
        const std::size_t own = paths.size();
        for (const BuiltinFile& file : BuiltinFiles::List(prefix)) {
            // The game's file of the same path stands for it already.
            if (std::find(paths.begin(), paths.begin() + static_cast<std::ptrdiff_t>(own),
                          file.path) == paths.begin() + static_cast<std::ptrdiff_t>(own)) {
                paths.emplace_back(file.path);
            }
        }
        return paths;
    }

    void SetGameFolder(std::string folder) {
        // Setting the same folder again keeps what is loaded.
        if (folder != gameFolder) {
            Release(false);
            gameFiles.clear();
            gameFolder = std::move(folder);
        }
    }

private:
    // Reached for project paths only, since Resolve sends builtin/ references straight to
    // GetSource.
    AssetSource* FindHolder(const std::string&) override {
        throw AuthoringError("a built-in file cannot refer to a project's");
    }

    const std::string* FindGameFile(std::string_view inside) {
        // A path with ".." in it is not looked up in the game's folder, and FindFile goes on to
        // the host's files.
        if (gameFolder.empty() || inside.find("..") != inside.npos) {
            return nullptr;
        }
        // Kept for good: the assets made from the bytes may point into them.
        auto file = gameFiles.find(inside);
        if (file == gameFiles.end()) {
            // A missing file is remembered as an empty optional, so the disk is asked once per
            // path until the folder changes. The plain concatenation needs the folder to end in
            // "/".
            file = gameFiles.emplace(inside, Files::ReadIfExists(gameFolder + std::string(inside)))
                       .first;
        }
        return file->second ? &*file->second : nullptr;
    }

    std::string gameFolder;
    std::map<std::string, std::optional<std::string>, std::less<>> gameFiles;
};

BuiltinSource& GetBuiltinSource() {
    return Immortal<BuiltinSource>();
}

} // namespace

Ref<Object> BuiltinResources::Load(std::string_view name, const Type& type) {
    Ref<Object> asset;
    // The added dot ends the name, so "Update/Exit" does not pick up "Update/ExitGameUI.prefab".
    for (const std::string& file : GetBuiltinSource().List(std::string(name) + ".")) {
        const std::string path = fmt::format("{}{}", AssetPath::builtinRoot, file);
        // A file whose assets are of another type leaves the result empty, and the next one is
        // tried.
        Log::Guard([&] { asset = GetSource().Load(path, type); });
        if (asset) {
            break;
        }
    }
    return asset;
}

void BuiltinResources::SetGameFolder(std::string folder) {
    GetBuiltinSource().SetGameFolder(std::move(folder));
}

AssetSource& BuiltinResources::GetSource() {
    return GetBuiltinSource();
}

} // namespace Engine
