/*
 * Makes the save folder where needed and holds an exclusive flock on its descriptor until
 * destruction. The constructor records the folders that are absent beforehand, so that a failed
 * start or the destructor can remove those left empty. The descriptor is pinned only once locked,
 * and unpinned before it is released.
 */
#include "engine/storage/SaveFolderLock.h"

#include <sys/file.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/storage/Descriptor.h"
#include "engine/storage/FileSystem.h"

namespace fs = std::filesystem;

namespace Engine {
namespace {

fs::path EnvironmentPath(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

fs::path DefaultSaveDir() {
    // A relative value, such as `data`, is passed over for HOME, as an unset one is.
    if (const fs::path data = EnvironmentPath("XDG_DATA_HOME"); data.is_absolute()) return data / "fernhollow";
    if (const fs::path home = EnvironmentPath("HOME"); !home.empty()) return home / ".local/share/fernhollow";
    throw FatalError("there is no place for the saves: neither XDG_DATA_HOME nor HOME is set");
}

SaveFolderLock::SaveFolderLock(const fs::path& folder) : m_path(folder) {
    try {
        fs::path missing = fs::absolute(folder).lexically_normal();
        // `/a/b/` becomes `/a/b`; otherwise `b` would be listed twice, and its second removal
        // would end RemoveMade early.
        if (!missing.has_filename()) missing = missing.parent_path();
        for (; missing.has_relative_path() && !fs::exists(fs::symlink_status(missing)); missing = missing.parent_path())
            m_made.push_back(missing);
        fs::create_directories(folder);
        // Under a mask that leaves no writing, the game's own folders would hold no save.
        for (const fs::path& made : m_made) fs::permissions(made, fs::perms::owner_all, fs::perm_options::add);
        m_folder = std::make_shared<Descriptor>(folder, O_RDONLY | O_DIRECTORY);
        if (flock(m_folder->Number(), LOCK_EX | LOCK_NB) != 0) Descriptor::ThrowLastError();
    } catch (const std::system_error& error) {
        // A constructor that throws gets no destructor call, so the folders are removed here.
        RemoveMade();
        m_folder.reset();
        if (error.code() == std::errc::operation_would_block) {
            throw FatalError(fmt::format("the game is already running with the saves in {}", folder.string()));
        }
        throw FatalError(fmt::format("the saves in {} cannot be used: {}", folder.string(), error.code().message()));
    }
    FileSystem::Pin(folder, m_folder);
}

SaveFolderLock::~SaveFolderLock() {
    FileSystem::Unpin(m_path);
    // While the lock is held, no other game can have begun to use them.
    RemoveMade();
    m_folder.reset();
}

void SaveFolderLock::RemoveMade() {
    for (const fs::path& made : m_made) {
        std::error_code isKept;
        // Only an empty folder goes; one that stays keeps its parents filled, so the loop ends.
        if (!fs::remove(made, isKept)) break;
    }
}

}  // namespace Engine
