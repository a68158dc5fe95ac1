#pragma once

#include "Engine/Os/OpenFile.h"

#include <optional>

/// A download in progress. It lies beside its target and replaces it in one step, so that the
/// target is at every moment either the old file or the whole new one. Any thread.
class PartialFile {
public:
    /// Creates the target's folder and the file `target` + `suffix`. The name is always the same,
    /// so the next attempt replaces what a killed process left; only a second download of one
    /// target at the same time gets a longer one.
    PartialFile(std::string target, std::string_view suffix);
    /// Deletes the file, unless it has been committed or kept.
    ~PartialFile();

    void Append(std::string_view bytes) const { file->WriteAll(bytes); }
    void Commit();
    void Keep() { file.reset(); }

private:
    /// A file name that no other download of this process is using.
    struct ClaimedName {
        explicit ClaimedName(std::string wanted);
        ClaimedName(const ClaimedName&) = delete;
        ~ClaimedName();

        std::string path;
    };

    std::string target;
    ClaimedName name;
    std::optional<OpenFile> file;
};
