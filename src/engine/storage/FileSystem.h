#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Descriptor;

/// An entry that no save of the game can be: a link, a folder, a pipe or a device, or a file of more bytes than any
/// save holds. Not a fault of the disk: the entry counts as damage.
class ForeignEntryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Every step that the saves take on the disk. Each throws a std::system_error when it fails. Each works on the
/// entry within its folder's own descriptor and never follows the entry as a link: a link, a folder, a pipe or a
/// device is an entry like any other, which a rename moves and a removal takes away, and which is never read or
/// written through. Nothing waits on a pipe. Only the folders above the entry may be links.
///
/// A folder that is pinned is reached through the descriptor that it was pinned with, never by its path again:
/// moved, it takes its entries' steps along, and removed, it fails them, while whatever has since been put at its
/// old path is left alone.
class FileSystem {
public:
    using Path = std::filesystem::path;

    /// Far more than any save holds.
    static constexpr std::size_t kLargestFile = 4 << 20;  ///< bytes

    virtual ~FileSystem() = default;

    /// From now on the entries of `folder` are reached through `opened`, which must be that folder, open, until
    /// Unpin. The descriptor is shared with the caller, and lives on while a step still uses it.
    static void Pin(const Path& folder, std::shared_ptr<const Descriptor> opened);
    static void Unpin(const Path& folder);

    /// Any entry, a link that leads nowhere included.
    virtual bool Exists(const Path& file);
    /// Whether the entry is a regular file.
    virtual bool IsFile(const Path& file);
    /// Throws a ForeignEntryError for anything but a regular file of at most kLargestFile bytes.
    virtual std::string Read(const Path& file);
    /// Makes the file or writes over it, and makes its folder if need be, unless the folder is pinned. Anything else
    /// under the name (a link, a pipe, a device, another name of the same file, an empty folder, or a file that may
    /// not be opened for writing, such as one that another user owns) is replaced by a new file, and what it leads to
    /// keeps what it had; a folder with anything in it fails.
    virtual void Write(const Path& file, std::string_view contents);
    /// Returns once the file's contents would survive a power cut.
    virtual void Flush(const Path& file);
    /// Gives `to`, which must not exist, the contents of `from`, flushed.
    virtual void Duplicate(const Path& from, const Path& to);
    /// Replaces `to` in one step.
    virtual void Rename(const Path& from, const Path& to);
    /// A missing entry is no failure. A folder goes only when it is empty.
    virtual void Remove(const Path& file);
    /// Returns once the folder's renames, new files and removals would survive a power cut.
    virtual void SyncFolder(const Path& folder);
    /// The entries of the folder, in no order; none when it does not exist.
    virtual std::vector<Path> List(const Path& folder);
    /// Whether the folder is pinned, and has been removed since.
    virtual bool IsRemoved(const Path& folder);
};

/// For tests and tools, whose saves need not survive a power cut.
class UnflushedFileSystem : public FileSystem {
public:
    void Flush(const Path&) override {}
    void SyncFolder(const Path&) override {}
};

}  // namespace Engine
