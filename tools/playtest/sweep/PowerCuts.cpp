/*
 * Replays disk steps in a small model of a folder and builds from it the images that a power cut
 * may leave. Names lead to numbered files, so changes of names and of contents are kept apart:
 * names in m_now, m_synced and m_unsynced, contents in m_files. Applying all of m_unsynced, in
 * order, to m_synced gives m_now, and every step has to keep that true. ForEachImage picks sets of
 * changes to lose, and ImageWithout builds the folder without them.
 */
#include "playtest/sweep/PowerCuts.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

namespace Playtest {

std::size_t PowerCuts::NewFile() {
    m_files.push_back({std::make_shared<const std::string>(), nullptr});
    // Its own empty contents, so that two files never flushed are not taken for two names of one.
    m_files.back().flushed = std::make_shared<const std::string>();
    return m_files.size() - 1;
}

std::size_t PowerCuts::NamesOf(std::size_t file) const {
    return std::size_t(std::ranges::count(m_now, file, &Folder::value_type::second));
}

// Changes m_now at once, and keeps the change so that ImageWithout can replay it the same way on
// m_synced.
void PowerCuts::Make(Change change) {
    for (const auto& [name, file] : change.names) {
        if (file) {
            m_now[name] = *file;
        } else {
            m_now.erase(name);
        }
    }
    m_unsynced.push_back(std::move(change));
}

void PowerCuts::Take(const DiskStep& step) {
    using enum DiskStep::Kind;
    const auto at = [&](const std::string& name) -> std::optional<std::size_t> {
        const auto found = m_now.find(name);
        return found == m_now.end() ? std::nullopt : std::optional(found->second);
    };
    const std::string text(Describe(step));
    switch (step.kind) {
        case Write: {
            std::optional<std::size_t> file = at(step.file);
            // As the real disk does it: a file of two names is not written through.
            if (file && NamesOf(*file) > 1) {
                // The removal and the new file are two changes, so a cut may keep the first alone
                // and leave the name missing. With a and b both on file 0, a write to a leaves b
                // on file 0 and moves a to a new number.
                Make({{{step.file, std::nullopt}}, "removal of " + step.file});
                file.reset();
            }
            if (!file) {
                file = NewFile();
                Make({{{step.file, file}}, "new file " + step.file});
            }
            m_files[*file].written = step.contents;
            break;
        }
        case Flush:
            // Goes by the file's number, so a flush through one name holds for its other names
            // too.
            if (const auto file = at(step.file)) m_files[*file].flushed = m_files[*file].written;
            break;
        case Duplicate:
            if (const auto file = at(step.file)) Make({{{step.other, file}}, text});
            break;
        case Rename: {
            const auto file = at(step.file);
            // Between two names of one file a rename does nothing, as in POSIX, and both names
            // stay.
            if (file && file != at(step.other)) Make({{{step.other, file}, {step.file, std::nullopt}}, text});
            break;
        }
        case Remove:
            if (at(step.file)) Make({{{step.file, std::nullopt}}, text});
            break;
        case SyncFolder:
            // Only the names are settled here; contents still wait for a Flush of their own.
            m_synced = m_now;
            m_unsynced.clear();
            break;
    }
}

DiskImage PowerCuts::ImageWithout(const std::vector<bool>& lost, bool isUnflushedLost) const {
    Folder folder = m_synced;
    for (std::size_t change = 0; change < m_unsynced.size(); ++change) {
        if (lost[change]) continue;
        for (const auto& [name, file] : m_unsynced[change].names) {
            if (file) {
                folder[name] = *file;
            } else {
                folder.erase(name);
            }
        }
    }
    DiskImage image;
    for (const auto& [name, file] : folder) {
        // Names of one file get the same pointer, which keeps them one file in the image.
        image[name] = isUnflushedLost ? m_files[file].flushed : m_files[file].written;
    }
    return image;
}

void PowerCuts::ForEachImage(const std::function<void(const DiskImage&, std::string_view)>& visit) const {
    const std::size_t count = m_unsynced.size();
    // A set, because the patterns below overlap: at the last `one`, `first` and `last` both lose
    // everything.
    std::set<std::vector<bool>> sets;
    if (count <= kEverySetUpTo) {
        // Twelve changes make 4096 sets, and so 8192 visits; no changes make one empty set.
        for (std::uint64_t bits = 0; bits < (std::uint64_t(1) << count); ++bits) {
            std::vector<bool> lost(count);
            for (std::size_t change = 0; change < count; ++change) lost[change] = (bits >> change) & 1;
            sets.insert(std::move(lost));
        }
    } else {
        for (std::size_t one = 0; one < count; ++one) {
            // Starting at `one` itself also gives the sets that lose a single change.
            for (std::size_t two = one; two < count; ++two) {
                std::vector<bool> lost(count);
                lost[one] = lost[two] = true;
                sets.insert(lost);
                lost.flip();
                sets.insert(std::move(lost));
            }
            std::vector<bool> first(count), last(count);
            std::fill_n(first.begin(), one + 1, true);
            std::fill_n(last.rbegin(), one + 1, true);
            sets.insert(std::move(first));
            sets.insert(std::move(last));
        }
    }
    for (const std::vector<bool>& lost : sets) {
        std::string text;
        for (std::size_t change = 0; change < count; ++change) {
            if (lost[change]) text += (text.empty() ? "" : ", ") + m_unsynced[change].text;
        }
        for (const bool isUnflushedLost : {true, false}) {
            // The image and the text live only for this call, so `visit` must copy what it keeps.
            visit(ImageWithout(lost, isUnflushedLost),
                  fmt::format("{} lost{}", text.empty() ? "nothing of the folder" : text,
                              isUnflushedLost ? ", and what no flush had kept" : ""));
        }
    }
}

}  // namespace Playtest
