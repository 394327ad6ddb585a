#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/sweep/MemoryDisk.h"

namespace Playtest {

/// Follows the steps made on a disk, and gives what a power cut between two of them may leave on a disk that keeps
/// no order among the folder's changes. Whatever the folder gained, renamed or lost since its last sync may or may
/// not have reached the disk, each change in any order and whole: a rename moves both of its names, or neither.
/// So a power cut leaves any set of those changes, each name given the file of the last change of the set that
/// names it, which is every state that each name had since the sync. What a file was given since its last flush
/// is lost, or all there: a file never flushed is empty.
class PowerCuts {
public:
    /// Past this many changes since the last sync, not every set of them is tried.
    static constexpr std::size_t kEverySetUpTo = 12;

    /// The step as the disk makes it.
    void Take(const DiskStep& step);

    /// The folder's changes since its last sync.
    std::size_t Unsynced() const { return m_unsynced.size(); }

    /// Calls `visit` with each image that a power cut now may leave, and the changes that it lost. Up to
    /// kEverySetUpTo changes, every set of them is lost in turn; past it, each change alone and each pair, and all
    /// but each one, and the first and the last so many.
    void ForEachImage(const std::function<void(const DiskImage& image, std::string_view lost)>& visit) const;

private:
    /// A file, by its number.
    struct File {
        std::shared_ptr<const std::string> written, flushed;
    };
    /// The file that each name leads to.
    using Folder = std::map<std::string, std::size_t>;
    /// One change of the folder: the names it gives a file, or takes away (none).
    struct Change {
        std::vector<std::pair<std::string, std::optional<std::size_t>>> names;
        std::string text;
    };

    void Make(Change change);
    std::size_t NewFile();
    std::size_t NamesOf(std::size_t file) const;
    /// With the changes whose bits `lost` holds lost, and the unflushed contents lost too or not.
    DiskImage ImageWithout(const std::vector<bool>& lost, bool isUnflushedLost) const;

    std::vector<File> m_files;
    Folder m_now, m_synced;
    std::vector<Change> m_unsynced;
};

}  // namespace Playtest
