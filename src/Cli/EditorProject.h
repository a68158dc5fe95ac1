#pragma once

/// In the editor the game installs nothing: it expects its files to lie open in a project.
class EditorProject {
public:
    /// Lays the package out under "Editor" in the persistent data directory, and makes that the
    /// project and the version root. Edits there last until the package changes. Throws the reason
    /// when it fails.
    static void Open();
};
