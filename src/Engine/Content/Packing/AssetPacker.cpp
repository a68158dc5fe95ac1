/*
 * Packs a project in stages that share one map from project path to bytes. The files are read, the
 * atlases add their pages to the map, and ProjectCheck loads everything while noting which folders
 * each folder refers to. BundlePlan turns those needs into bundles, and the resource map, the
 * manifest and the bundles are then written. Errors in the content surface during the first
 * stages, before anything is written.
 */
#include "Engine/Content/Packing/AssetPacker.h"

#include "Engine/Base/Strings.h"
#include "Engine/Content/AssetBundleManifest.h"
#include "Engine/Content/AssetPath.h"
#include "Engine/Content/AssetSource.h"
#include "Engine/Content/BundleFile.h"
#include "Engine/Content/Packing/AtlasPacker.h"
#include "Engine/Content/Packing/BundlePlan.h"
#include "Engine/Content/PictureFormat.h"
#include "Engine/Content/TreeReader.h"
#include "Engine/Os/Files.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>

inline namespace Engine {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

ProjectFiles ReadProject(const fs::path& project) {
    ProjectFiles files;
    // A project without the folder gives an empty map, and the later stages run on that.
    if (!fs::exists(project / AssetPath::projectRoot)) {
        return files;
    }
    fs::recursive_directory_iterator walk(project / AssetPath::projectRoot,
                                          fs::directory_options::follow_directory_symlink);
    for (; walk != fs::end(walk); ++walk) {
        const fs::path& path = walk->path();
        if (path.filename().string().starts_with('.')) {
            // Names that start with a dot are skipped; for a folder this also keeps the walk from
            // entering it.
            walk.disable_recursion_pending();
        } else if (!walk->is_directory()) {
            // Keys are relative to the project, such as "Assets/Art/hero.png", the form that
            // references use.
            files[path.lexically_relative(project)] = Files::Read(path);
        }
    }
    return files;
}

void PackAtlases(ProjectFiles& files) {
    // Packing adds files, which a map's iterators survive.
    for (const auto& [path, bytes] : files) {
        if (path.ends_with(PictureFormat::atlasExtension)) {
            AtlasPacker::Pack(files, path);
        }
    }
}

/// Loads every file of a project, and notes where the references lead.
class ProjectCheck final : private AssetSource {
public:
    explicit ProjectCheck(const ProjectFiles& files) : files(files) {}
    // Templates would otherwise stay for good, as nothing else destroys them.
    ~ProjectCheck() { Forget(); }

    BundlePlan::Needs Run() {
        BundlePlan::Needs folderNeeds;
        for (const auto& [path, bytes] : files) {
            // The lookup creates an entry even for a folder that refers to nothing, so each folder
            // with files reaches the plan.
            Names& names = folderNeeds[std::string(AssetPath::GetFolder(path))];
            // Forgetting on a change of folder also keeps the needs right. An asset cached for the
            // previous folder would not be read again, and the references inside it would go
            // unnoted for this one. A folder met again later goes on filling its earlier entry.
            if (std::exchange(needs, &names) != &names) {
                Forget();
            }
            Check(path, bytes);
        }
        return folderNeeds;
    }

private:
    using Names = BundlePlan::Names;

    void Check(const std::string& path, std::string_view bytes) {
        if (path.ends_with(AssetPath::sceneExtension)) {
            NamingFile(path, [&] {
                TreeReader reader(ContentDocument(bytes), TreeReader::Kind::Scene, *this);
                // The objects are not used; reading to the end is what brings out errors and
                // references.
                while (reader.ReadNext()) {
                }
            });
        } else if (AssetFormat::IsLoadable(path)) {
            // Object is the base that all formats fit, so a picture is checked both as a texture
            // and as sprites.
            LoadAll(path, TypeOf<Object>());
        } else if (!IsPictureSettings(path)) {
            throw AuthoringError(path + ": no kind of asset has this extension");
        }
    }

    bool IsPictureSettings(const std::string& path) const {
        // Drops the last extension to find the picture that the settings belong to. Settings
        // without their picture are refused as an unknown kind.
        const std::string picture = path.substr(0, path.rfind('.'));
        return path.ends_with(PictureSettings::ending) && files.contains(picture) &&
               Strings::ToLower(picture).ends_with(PictureFormat::pictureExtension);
    }

    /// Keeps the memory to what one folder needs.
    void Forget() {
        Release(true);
        Object::CollectDestroyed();
    }

    std::optional<std::string_view> FindFile(const std::string& path) override {
        const auto file = files.find(path);
        return file == files.end() ? std::nullopt : std::optional<std::string_view>(file->second);
    }

    AssetSource* FindHolder(const std::string& path) override {
        // Called while an asset is being read, so references of references count for the folder
        // under check too. The folder may be noted as needing itself. Built-in references do not
        // come through here.
        needs->emplace(AssetPath::GetFolder(path));
        return this;
    }

    const ProjectFiles& files;
    /// Those of the folder that is being checked.
    Names* needs = nullptr;
};

void WriteResourceMap(const ProjectFiles& files, const BundlePlan& plan, const fs::path& output) {
    Json resources = Json::array();
    const auto list = [&](const std::string& resourcePath, const std::string& path) {
        resources.push_back({{"resourceName", path},
                             {"resourcePath", resourcePath},
                             {"assetBundleName", plan.GetBundleOf(path)}});
    };
    std::set<std::string> bareNames;
    for (const auto& [path, bytes] : files) {
        if (!AssetFormat::IsLoadable(path)) {
            continue;
        }
        list(path, path);
        // The host asks for a few assets by a name alone, such as the sound "ui_click".
        if (const fs::path file = path;
            file.parent_path() == "Assets" && bareNames.insert(file.stem()).second) {
            list(file.stem(), path);
        }
    }
    const Json map = {{"infoList", std::move(resources)}, {"depenInfoList", Json::array()}};
    Files::Write(output / AssetPacker::resourceMapName, map.dump());
}

void WriteManifest(const BundlePlan& plan, const fs::path& output) {
    const Json manifest = {{"version", ContentDocument::version},
                           {"type", "AssetBundleManifest"},
                           {"dependencies", plan.GetDependencies()}};
    // With this extension the entry is read like other ".Asset" files, its "type" member choosing
    // the class.
    const std::string entry = std::string(AssetBundleManifest::assetName) + ".Asset";
    BundleFile{AssetBundleManifest::fileName, {{entry, manifest.dump()}}}.Write(
        output / AssetBundleManifest::fileName);
}

// Takes the files by value so that their bytes can be moved into the bundles, not copied.
void WriteBundles(ProjectFiles files, const BundlePlan& plan, const fs::path& output) {
    std::map<std::string, ProjectFiles> bundles;
    for (auto& [path, bytes] : files) {
        bundles[plan.GetBundleOf(path)][path] = std::move(bytes);
    }
    for (auto& bundle : bundles) {
        NamingFile(bundle.first, [&] {
            BundleFile{bundle.first, std::move(bundle.second)}.Write(output / bundle.first);
        });
    }
}

} // namespace

void AssetPacker::Pack(const std::string& projectDirectory, const std::string& outputDirectory) {
    ProjectFiles files = ReadProject(projectDirectory);
    // Must precede the check, which has to see the pages and the rewritten picture settings.
    PackAtlases(files);
    const BundlePlan plan(ProjectCheck(files).Run());
    WriteResourceMap(files, plan, outputDirectory);
    WriteManifest(plan, outputDirectory);
    // Comes last because it moves the files away, and the resource map still needs them.
    WriteBundles(std::move(files), plan, outputDirectory);
}

} // namespace Engine
