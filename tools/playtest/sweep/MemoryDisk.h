#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/FileSystem.h"

namespace Playtest {

/// A save folder's files by their names, each shared with the images that hold the same version. Within an
/// image, two names that share one version are two names of one file, as a duplicate makes them.
using DiskImage = std::map<std::string, std::shared_ptr<const std::string>>;

std::uint64_t HashOf(const DiskImage& image);

/// One step that changes the disk.
struct DiskStep {
    enum class Kind { Write, Flush, Duplicate, Rename, Remove, SyncFolder };

    Kind kind;
    std::string file;
    std::string other;                            ///< where a duplicate or a rename goes
    std::shared_ptr<const std::string> contents;  ///< what a write writes
};

std::string_view NameOf(DiskStep::Kind kind);
/// Such as "rename of a.tmp to a".
std::string Describe(const DiskStep& step);
/// Applies the step to the image; false when the step fails there, as the real one would.
bool Apply(const DiskStep& step, DiskImage& image);
/// What a write cut short leaves: the first `length` bytes.
void ApplyTorn(const DiskStep& write, std::size_t length, DiskImage& image);

/// A disk in memory, shared by every file system made for it. Paths are taken relative to `root`, which
/// a new run may move, so one image serves several runs.
class MemoryDisk {
public:
    std::filesystem::path root;
    DiskImage image;
    /// Called before each step is made, with its number. Returning false fails the step with a full disk's
    /// error; a write that fails leaves half of its bytes.
    std::function<bool(std::int64_t number, const DiskStep& step)> beforeStep;
    std::int64_t steps = 0;

    std::string NameOf(const std::filesystem::path& file) const;
    void Make(DiskStep step);
};

/// The seam for the saves, on a MemoryDisk.
class MemoryFileSystem : public Engine::FileSystem {
public:
    explicit MemoryFileSystem(std::shared_ptr<MemoryDisk> disk) : m_disk(std::move(disk)) {}

    bool Exists(const Path& file) override;
    bool IsFile(const Path& file) override;
    std::string Read(const Path& file) override;
    void Write(const Path& file, std::string_view contents) override;
    void Flush(const Path& file) override;
    void Duplicate(const Path& from, const Path& to) override;
    void Rename(const Path& from, const Path& to) override;
    void Remove(const Path& file) override;
    void SyncFolder(const Path& folder) override;
    std::vector<Path> List(const Path& folder) override;

private:
    std::shared_ptr<MemoryDisk> m_disk;
};

}  // namespace Playtest
