/*
 * Finds a scene's text by name, builds its objects with a `TreeReader` and hands them to a newly
 * opened `Scene`. `Load` does it all in one call. `LoadAsync` parses on a worker and posts `Step`
 * to the loop, which then reads components in short slices until the scene can be opened. Both
 * take the same last step, `OpenScene`, so a file that fails to read leaves the open scenes alone.
 */
#include "Engine/Content/SceneLoading.h"

#include "Engine/Base/Log.h"
#include "Engine/Content/AssetBundle.h"
#include "Engine/Content/AssetPath.h"
#include "Engine/Content/BuiltinResources.h"
#include "Engine/Content/ContentWorkers.h"
#include "Engine/Content/TreeReader.h"
#include "Engine/Scene/Loop.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>
#include <chrono>

inline namespace Engine {

namespace {

/// Holds a copy of the text, because the bundle may be unloaded while the scene loads.
struct SceneFile {
    std::string path;
    std::string text;
};

std::optional<SceneFile> FindScene(const std::string& name) {
    // The leading slash makes the whole file name count: "Menu" does not match a path that ends in
    // "/MainMenu" plus the extension.
    const std::string ending = fmt::format("/{}{}", name, AssetPath::sceneExtension);
    // Bundles come before the built-in files, so a bundled scene hides a built-in one of the same
    // name.
    for (const Ref<AssetBundle>& bundle : AssetBundle::GetAllLoaded()) {
        for (const std::string& path : bundle->GetAllAssetNames()) {
            if (path.ends_with(ending)) {
                return SceneFile{path, std::string(*bundle->FindFile(path))};
            }
        }
    }
    // Without its slash the ending is a file name, looked up directly below the built-in root.
    const std::string path = std::string(AssetPath::builtinRoot) + ending.substr(1);
    if (const auto text = BuiltinResources::GetSource().FindFile(path)) {
        return SceneFile{path, std::string(*text)};
    }
    Log::Error("The scene '{}' is neither in a loaded bundle nor built in", name);
    return std::nullopt;
}

Ref<Scene> OpenScene(const std::string& path, TreeReader& reader, LoadSceneMode mode) {
    // Must come before `Scene::Open`: it reads all remaining fields and may throw, and opening is
    // what replaces the current scenes.
    const std::vector<SceneObject*> roots = reader.TakeRoots();
    const Ref<Scene> scene =
        Scene::Open(std::string(AssetPath::GetName(path)), mode == LoadSceneMode::Additive);
    if (scene->IsLoaded()) {
        scene->Adopt(roots);
    } else {
        // A destroy handler of the old scene has already replaced this one.
        std::ranges::for_each(roots, Object::DestroyImmediate);
    }
    return scene;
}

class LoadOperation final : public AsyncOperation {
public:
    LoadOperation(SceneFile file, LoadSceneMode mode) : file(std::move(file)), mode(mode) {}

    void Start() {
        // The captured reference keeps the operation alive while the worker runs, even if the
        // caller drops its own.
        GetContentWorkers().Run([self = Ref<LoadOperation>(this)](std::stop_token) {
            // A failed parse is caught here, so `Step` is still posted and the operation ends
            // instead of hanging.
            Log::Guard([&] { self->Parse(); });
            Loop::Post({self.Get(), &LoadOperation::Step});
        });
    }

    float GetProgress() const override {
        constexpr float beforeOpening = 0.9f;
        // Reading fills the first nine tenths: a reader at 0.5 gives 0.45. Only completion gives
        // 1.
        return IsDone() ? 1 : reader ? beforeOpening * reader->GetProgress() : 0;
    }

private:
    void Parse() {
        NamingFile(file.path, [this] { document.emplace(file.text); });
    }

    void Step() {
        // Stays false when `Advance` throws, so a damaged scene completes too.
        bool unfinished = false;
        if (document) {
            Log::Guard([&] { unfinished = NamingFile(file.path, [this] { return Advance(); }); });
        }
        if (unfinished) {
            Loop::Post({this, &LoadOperation::Step});
        } else {
            // Destroys whatever objects were not taken before anyone learns that the operation is
            // done.
            reader.reset();
            Complete();
        }
    }

    /// Returns whether there is more to do.
    bool Advance() {
        using Clock = std::chrono::steady_clock;
        // The time is checked after each component, so every step makes progress, but one slow
        // asset can overrun the 4 ms.
        const auto deadline = Clock::now() + std::chrono::milliseconds(4);
        if (!reader) {
            // The optional still holds a value after the move, so `Step` keeps advancing in later
            // frames. Making the whole tree happens here, in one go.
            reader.emplace(std::move(*document), TreeReader::Kind::Scene,
                           AssetBundle::GetResolver());
        }
        while (reader->ReadNext()) {
            if (Clock::now() > deadline) {
                return true;
            }
        }
        OpenScene(file.path, *reader, mode);
        return false;
    }

    SceneFile file;
    LoadSceneMode mode;
    // Filled by the worker before `Step` is posted; still empty there if parsing failed.
    std::optional<ContentDocument> document;
    std::optional<TreeReader> reader;
};

class UnloadOperation final : public AsyncOperation {
public:
    void Start(const Ref<Scene>& scene) {
        // The callback holds the scene, so it still exists when the loop gets to it.
        Loop::Post({this, [this, scene] {
                        scene->Unload();
                        Complete();
                    }});
    }
};

} // namespace

Ref<Scene> SceneLoading::Load(const std::string& name, LoadSceneMode mode) {
    Ref<Scene> scene;
    if (const auto file = FindScene(name)) {
        Log::Guard([&] {
            // If anything throws, `scene` is never assigned and the caller gets an empty
            // reference.
            scene = NamingFile(file->path, [&] {
                TreeReader reader(ContentDocument(file->text), TreeReader::Kind::Scene,
                                  AssetBundle::GetResolver());
                return OpenScene(file->path, reader, mode);
            });
        });
    }
    return scene;
}

Ref<AsyncOperation> SceneLoading::LoadAsync(const std::string& name, LoadSceneMode mode) {
    // The name is looked up right away, so a later change of the loaded bundles does not affect
    // this load.
    auto file = FindScene(name);
    if (!file) {
        return nullptr;
    }
    const auto operation = MakeRef<LoadOperation>(std::move(*file), mode);
    operation->Start();
    return operation;
}

Ref<AsyncOperation> SceneLoading::UnloadAsync(const std::string& name) {
    const Ref<Scene> scene = FindLoaded(name);
    if (!scene) {
        Log::Error("The scene '{}' is not open", name);
        return nullptr;
    }
    const auto operation = MakeRef<UnloadOperation>();
    operation->Start(scene);
    return operation;
}

Ref<Scene> SceneLoading::FindLoaded(const std::string& name) {
    const auto& scenes = Scene::GetLoaded();
    const auto found = std::ranges::find(scenes, name, &Scene::GetName);
    return found == scenes.end() ? nullptr : *found;
}

} // namespace Engine
