#pragma once

#include "Core.Runtime/Resources/ResourceCache.h"

#include <deque>

/// Brings a bundle and its dependencies into the `ResourceCache`, at once or in the background.
/// The bundle that a load gives carries one new reference for the caller. Main thread.
///
/// A bundle is cached the moment it arrives, so that every other load finds it. It is ready for
/// use once its entry holds its dependencies; until then a load of it fetches them first.
class BundleLoader final : public RefCounted {
public:
    using Names = std::vector<std::string>;
    /// Receives no bundle when its file could not be loaded.
    using Loaded = Callback<void(Ref<AssetBundle>)>;

    /// How many files are read at a time.
    static constexpr std::size_t maxConcurrent = 10;

    /// The bundle with one new reference when it is ready for use, otherwise empty.
    static Ref<AssetBundle> TakeReady(const std::string& name);

    static Ref<AssetBundle> Load(const std::string& name, const Names& dependencies);

    /// Calls back before it returns when everything is cached.
    void LoadAsync(const std::string& name, const Names& dependencies, Loaded loaded);

    /// Gives free slots to the files that wait, oldest first.
    void StartWaiting();

    /// No unfinished request of any loader will call back, and their references are given back.
    /// A file that is being read is unloaded when it arrives, unless a new request has joined it.
    void DropRequests();

private:
    class Request;

    struct FileLoad {
        std::string name;
        /// In the order of joining.
        std::vector<Ref<Request>> requests;
    };

    void Start(FileLoad load);
    void Finish(const std::string& name, Ref<AssetBundle> bundle);
    static void Deliver(const FileLoad& load, const Ref<AssetBundle>& bundle);

    std::deque<FileLoad> waiting;
    std::vector<FileLoad> inFlight;
};
