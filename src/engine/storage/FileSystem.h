#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Every step that the saves take on the disk. Each throws a std::system_error when it fails.
class FileSystem {
public:
    using Path = std::filesystem::path;

    virtual ~FileSystem() = default;

    virtual bool Exists(const Path& file);
    virtual std::string Read(const Path& file);
    /// Makes the file or writes over it, and makes its folder if need be. Another name of the same file keeps
    /// the contents it had.
    virtual void Write(const Path& file, std::string_view contents);
    /// Returns once the file's contents would survive a power cut.
    virtual void Flush(const Path& file);
    /// Gives `to`, which must not exist, the contents of `from`.
    virtual void Duplicate(const Path& from, const Path& to);
    /// Replaces `to` in one step.
    virtual void Rename(const Path& from, const Path& to);
    /// A missing file is no failure.
    virtual void Remove(const Path& file);
    /// Returns once the folder's renames, new files and removals would survive a power cut.
    virtual void SyncFolder(const Path& folder);
    /// The files in the folder, in no order; none when it does not exist.
    virtual std::vector<Path> List(const Path& folder);
};

/// For tests and tools, whose saves need not survive a power cut.
class UnflushedFileSystem : public FileSystem {
public:
    void Flush(const Path&) override {}
    void SyncFolder(const Path&) override {}
};

}  // namespace Engine
