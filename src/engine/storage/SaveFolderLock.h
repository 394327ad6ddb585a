#pragma once

#include <filesystem>
#include <memory>
#include <vector>

namespace Engine {

class Descriptor;

/// `$XDG_DATA_HOME/fernhollow`, or `~/.local/share/fernhollow`. Throws a FatalError when there is no home.
std::filesystem::path DefaultSaveDir();

/// Keeps a second game off the saves for as long as it exists. The lock ends with its process too, so a
/// crash leaves nothing stale. The folder's descriptor is pinned (see FileSystem::Pin), so that the saves go on in
/// the folder that is locked, wherever it is moved, and never in another made at its path.
class SaveFolderLock {
public:
    /// Makes the folder if need be, one that its owner may write, and touches nothing in it. Throws a FatalError when
    /// it cannot be had.
    explicit SaveFolderLock(const std::filesystem::path& folder);
    /// Removes the folders that it made and that are still empty, as after a start that failed, and then lets go.
    ~SaveFolderLock();

private:
    void RemoveMade();

    std::filesystem::path m_path;
    std::shared_ptr<Descriptor> m_folder;
    std::vector<std::filesystem::path> m_made;  ///< the innermost first
};

}  // namespace Engine
