/*
 * Keeps a disk in memory as a map from names to shared contents, so that its changes can be
 * numbered, refused and replayed. MemoryFileSystem turns paths into names relative to the root;
 * its changing calls go through MemoryDisk::Make, while its reads look at the image directly. Make
 * asks the hook first and then uses the same Apply that replays recorded steps, so both follow one
 * set of rules. Names that share a pointer are one file under several names, whereas equal text
 * behind two pointers is two files.
 */
#include "playtest/sweep/MemoryDisk.h"

#include <system_error>

#include <fmt/format.h>

namespace fs = std::filesystem;

namespace Playtest {
namespace {

[[noreturn]] void Fail(std::errc error, const std::string& file) {
    throw std::system_error(std::make_error_code(error), file);
}

/// Gives the file new contents under each of its names.
void Fill(DiskImage& image, const std::string& name, std::shared_ptr<const std::string> contents) {
    if (const auto old = image.find(name); old != image.end()) {
        // A copy, because the loop overwrites the entry it came from. Compared with that entry
        // itself, names later in the map would no longer match.
        const std::shared_ptr<const std::string> file = old->second;
        for (auto& [other, version] : image) {
            if (version == file) version = contents;
        }
    }
    image[name] = std::move(contents);
}

}  // namespace

// Covers names and contents but not which names share a file. std::hash promises equal results
// only within one run of the program, so the value is for comparing there and not for storing.
std::uint64_t HashOf(const DiskImage& image) {
    std::uint64_t hash = 0xcbf29ce484222325;
    const auto mix = [&](std::string_view text) {
        hash = (hash ^ std::hash<std::string_view>()(text)) * 0x100000001b3;
    };
    for (const auto& [name, contents] : image) {
        mix(name);
        mix(*contents);
    }
    return hash;
}

std::string_view NameOf(DiskStep::Kind kind) {
    using enum DiskStep::Kind;
    switch (kind) {
        case Write: return "write";
        case Flush: return "flush";
        case Duplicate: return "duplicate";
        case Rename: return "rename";
        case Remove: return "remove";
        case SyncFolder: return "folder sync";
    }
    return "?";
}

std::string Describe(const DiskStep& step) {
    if (step.other.empty()) return fmt::format("{} of {}", NameOf(step.kind), step.file);
    return fmt::format("{} of {} to {}", NameOf(step.kind), step.file, step.other);
}

// Gives false, with the image unchanged, when a file is missing or the target of a duplicate is
// taken. A flush or a folder sync changes nothing here, as this image takes each change as lasting
// at once.
bool Apply(const DiskStep& step, DiskImage& image) {
    using enum DiskStep::Kind;
    switch (step.kind) {
        case Write: Fill(image, step.file, step.contents); return true;
        case Flush: return image.contains(step.file);
        case SyncFolder: return true;
        // Removing a name that is not there succeeds.
        case Remove: image.erase(step.file); return true;
        case Duplicate: {
            const auto from = image.find(step.file);
            if (from == image.end() || image.contains(step.other)) return false;
            // Shares the pointer instead of copying the text, which is what makes a later write
            // show under both names.
            image[step.other] = from->second;
            return true;
        }
        case Rename: {
            const auto from = image.find(step.file);
            if (from == image.end()) return false;
            // Two names of one file, as a duplicate makes them: the disk leaves both.
            if (const auto to = image.find(step.other); to != image.end() && to->second == from->second) return true;
            // Taken out first, since the erase invalidates `from`.
            auto contents = from->second;
            image.erase(from);
            // Replaces this one name only. Unlike a write, it leaves other names of the replaced
            // file with their old contents.
            image[step.other] = std::move(contents);
            return true;
        }
    }
    return false;
}

// The old contents are lost under each name of the file, even at length 0. A length past the end
// keeps the whole text.
void ApplyTorn(const DiskStep& write, std::size_t length, DiskImage& image) {
    Fill(image, write.file, std::make_shared<const std::string>(write.contents->substr(0, length)));
}

std::string MemoryDisk::NameOf(const fs::path& file) const {
    // Works on the text of the path alone: the root itself becomes ".", and "a/../b" below it
    // becomes "b".
    return file.lexically_relative(root).lexically_normal().string();
}

void MemoryDisk::Make(DiskStep step) {
    // Numbered before the hook is asked, so a refused step uses up its number too.
    const std::int64_t number = steps++;
    if (beforeStep && !beforeStep(number, step)) {
        // A refused write still leaves half of its bytes, as a disk that fills up midway would;
        // other refused steps change nothing.
        if (step.kind == DiskStep::Kind::Write) ApplyTorn(step, step.contents->size() / 2, image);
        Fail(std::errc::no_space_on_device, step.file);
    }
    if (!Apply(step, image)) {
        // Apply tells only that it failed, so the reason is worked out here. A duplicate whose
        // target is taken is reported as such even if its source is missing too.
        const bool isTaken = step.kind == DiskStep::Kind::Duplicate && image.contains(step.other);
        Fail(isTaken ? std::errc::file_exists : std::errc::no_such_file_or_directory, step.file);
    }
}

bool MemoryFileSystem::Exists(const Path& file) {
    const std::string name = m_disk->NameOf(file);
    if (name == "." || m_disk->image.contains(name)) return true;
    // Folders are not stored, so one exists while a file lies below it. The slash matters:
    // "saves/a" makes "saves" exist, but "saves2" does not.
    const auto next = m_disk->image.lower_bound(name + "/");
    return next != m_disk->image.end() && next->first.starts_with(name + "/");
}

bool MemoryFileSystem::IsFile(const Path& file) {
    return m_disk->image.contains(m_disk->NameOf(file));
}

std::string MemoryFileSystem::Read(const Path& file) {
    const auto found = m_disk->image.find(m_disk->NameOf(file));
    if (found == m_disk->image.end()) Fail(std::errc::no_such_file_or_directory, file.string());
    return *found->second;
}

void MemoryFileSystem::Write(const Path& file, std::string_view contents) {
    m_disk->Make({DiskStep::Kind::Write, m_disk->NameOf(file), {}, std::make_shared<const std::string>(contents)});
}

void MemoryFileSystem::Flush(const Path& file) {
    m_disk->Make({DiskStep::Kind::Flush, m_disk->NameOf(file)});
}

void MemoryFileSystem::Duplicate(const Path& from, const Path& to) {
    m_disk->Make({DiskStep::Kind::Duplicate, m_disk->NameOf(from), m_disk->NameOf(to)});
}

void MemoryFileSystem::Rename(const Path& from, const Path& to) {
    m_disk->Make({DiskStep::Kind::Rename, m_disk->NameOf(from), m_disk->NameOf(to)});
}

void MemoryFileSystem::Remove(const Path& file) {
    m_disk->Make({DiskStep::Kind::Remove, m_disk->NameOf(file)});
}

void MemoryFileSystem::SyncFolder(const Path& folder) {
    m_disk->Make({DiskStep::Kind::SyncFolder, m_disk->NameOf(folder)});
}

std::vector<MemoryFileSystem::Path> MemoryFileSystem::List(const Path& folder) {
    const fs::path name = m_disk->NameOf(folder);
    std::vector<Path> files;
    for (const auto& [file, contents] : m_disk->image) {
        const fs::path parent = fs::path(file).parent_path();
        // Direct children only: "a/b" is listed for "a" but not for the root, whose own files have
        // an empty parent.
        if (name == "." ? parent.empty() : parent == name) files.push_back(m_disk->root / file);
    }
    return files;
}

}  // namespace Playtest
