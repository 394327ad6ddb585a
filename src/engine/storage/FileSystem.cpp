#include "engine/storage/FileSystem.h"

#include <dirent.h>
#include <sys/stat.h>

#include <map>
#include <mutex>

#include <fmt/core.h>

#include "engine/storage/Descriptor.h"

namespace fs = std::filesystem;

namespace Engine {
namespace {

/// Repeats a read or a write that a signal interrupts.
template <class Transfer>
std::size_t Transferred(Transfer transfer) {
    for (;;) {
        if (const ssize_t count = transfer(); count >= 0) return std::size_t(count);
        if (errno != EINTR) Descriptor::ThrowLastError();
    }
}

void Check(int result) {
    if (result != 0) Descriptor::ThrowLastError();
}

/// None when there is no such entry.
std::optional<struct stat> StatusOf(int folder, const char* name) {
    struct stat status {};
    if (fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0) return status;
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    Descriptor::ThrowLastError();
}

/// The folders that are reached through their descriptors, by their paths as they were.
struct Pins {
    std::mutex mutex;
    std::map<fs::path, std::shared_ptr<const Descriptor>> folders;
};

Pins& AllPins() {
    static Pins pins;
    return pins;
}

fs::path PinnedName(const fs::path& folder) {
    fs::path name = fs::absolute(folder).lexically_normal();
    return name.has_filename() ? name : name.parent_path();
}

std::shared_ptr<const Descriptor> PinOf(const fs::path& folder) {
    Pins& pins = AllPins();
    const std::scoped_lock lock(pins.mutex);
    if (pins.folders.empty()) return nullptr;
    const auto pinned = pins.folders.find(PinnedName(folder));
    return pinned == pins.folders.end() ? nullptr : pinned->second;
}

fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

/// The folder itself, pinned or opened by its path.
std::shared_ptr<const Descriptor> OpenFolder(const fs::path& folder) {
    if (std::shared_ptr<const Descriptor> pinned = PinOf(folder)) return pinned;
    return std::make_shared<Descriptor>(folder, O_RDONLY | O_DIRECTORY);
}

/// An entry, by its folder's descriptor and its name there.
class Entry {
public:
    explicit Entry(const fs::path& path) : m_folder(OpenFolder(FolderOf(path))), m_name(path.filename()) {}

    int Folder() const { return m_folder->Number(); }
    const char* Name() const { return m_name.c_str(); }

    std::optional<struct stat> Status() const { return StatusOf(Folder(), Name()); }

    /// Never as a link, and never waiting on a pipe.
    Descriptor Open(int flags) const { return Descriptor(Folder(), Name(), Flags(flags)); }
    void Open(int flags, std::optional<Descriptor>& opened) const { opened.emplace(Folder(), Name(), Flags(flags)); }

    void Remove() const {
        if (unlinkat(Folder(), Name(), 0) == 0 || errno == ENOENT) return;
        if (errno != EISDIR) Descriptor::ThrowLastError();
        Check(unlinkat(Folder(), Name(), AT_REMOVEDIR));
    }

private:
    static int Flags(int flags) { return flags | O_NOFOLLOW | O_NONBLOCK; }

    std::shared_ptr<const Descriptor> m_folder;
    std::string m_name;
};

/// Looks at an entry without following it. A folder that is not pinned is looked through by its path, so that a
/// missing folder holds no entry.
std::optional<struct stat> StatusOf(const fs::path& path) {
    if (PinOf(FolderOf(path))) return Entry(path).Status();
    return StatusOf(AT_FDCWD, path.c_str());
}

void WriteAll(const Descriptor& target, std::string_view contents) {
    while (!contents.empty()) {
        contents.remove_prefix(Transferred([&] { return write(target.Number(), contents.data(), contents.size()); }));
    }
}

}  // namespace

void FileSystem::Pin(const Path& folder, std::shared_ptr<const Descriptor> opened) {
    Pins& pins = AllPins();
    const std::scoped_lock lock(pins.mutex);
    pins.folders[PinnedName(folder)] = std::move(opened);
}

void FileSystem::Unpin(const Path& folder) {
    Pins& pins = AllPins();
    const std::scoped_lock lock(pins.mutex);
    pins.folders.erase(PinnedName(folder));
}

bool FileSystem::Exists(const Path& file) {
    return StatusOf(file).has_value();
}

bool FileSystem::IsFile(const Path& file) {
    const std::optional<struct stat> status = StatusOf(file);
    return status && S_ISREG(status->st_mode);
}

std::string FileSystem::Read(const Path& file) {
    const Entry entry(file);
    if (const std::optional<struct stat> status = entry.Status(); status && !S_ISREG(status->st_mode)) {
        throw ForeignEntryError(S_ISLNK(status->st_mode) ? "it is a link" : "it is not a regular file");
    }
    const Descriptor source = entry.Open(O_RDONLY);
    struct stat status {};
    Check(fstat(source.Number(), &status));
    if (!S_ISREG(status.st_mode)) throw ForeignEntryError("it is not a regular file");
    const auto tooLarge = [] { return ForeignEntryError(fmt::format("it holds more than {} bytes", kLargestFile)); };
    if (std::size_t(status.st_size) > kLargestFile) throw tooLarge();
    std::string contents;
    char block[4096];
    while (const std::size_t count = Transferred([&] { return read(source.Number(), block, sizeof block); })) {
        contents.append(block, count);
        if (contents.size() > kLargestFile) throw tooLarge();
    }
    return contents;
}

void FileSystem::Write(const Path& file, std::string_view contents) {
    if (file.has_parent_path() && !PinOf(file.parent_path())) fs::create_directories(file.parent_path());
    const Entry entry(file);
    // Written over, and cut to length after: freeing the old contents first would cost more than all the rest.
    if (const std::optional<struct stat> status = entry.Status();
        status && (!S_ISREG(status->st_mode) || status->st_nlink > 1)) {
        entry.Remove();
    }
    std::optional<Descriptor> target;
    try {
        entry.Open(O_WRONLY | O_CREAT, target);
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::permission_denied && error.code() != std::errc::operation_not_permitted) throw;
        // A file that the player may not write, as one left by another user: the folder is his, and so is the name.
        entry.Remove();
        entry.Open(O_WRONLY | O_CREAT | O_EXCL, target);
    }
    WriteAll(*target, contents);
    Check(ftruncate(target->Number(), off_t(contents.size())));
}

// Read alone is enough to flush, and a file that this run made under a mask that leaves it no writing is one.
void FileSystem::Flush(const Path& file) {
    Check(fdatasync(Entry(file).Open(O_RDONLY).Number()));
}

void FileSystem::Duplicate(const Path& from, const Path& to) {
    const Entry source(from), target(to);
    if (linkat(source.Folder(), source.Name(), target.Folder(), target.Name(), 0) == 0) return;
    if (errno == EEXIST) Descriptor::ThrowLastError();
    // A disk without hard links, or a file that another user owns, which the system may refuse to link.
    const std::string contents = Read(from);
    const Descriptor copy = target.Open(O_WRONLY | O_CREAT | O_EXCL);
    WriteAll(copy, contents);
    Check(fdatasync(copy.Number()));
}

void FileSystem::Rename(const Path& from, const Path& to) {
    const Entry source(from), target(to);
    Check(renameat(source.Folder(), source.Name(), target.Folder(), target.Name()));
}

void FileSystem::Remove(const Path& file) {
    if (Exists(file)) Entry(file).Remove();
}

void FileSystem::SyncFolder(const Path& folder) {
    if (const std::shared_ptr<const Descriptor> pinned = PinOf(folder)) return Check(fsync(pinned->Number()));
    Check(fsync(Descriptor(folder, O_RDONLY | O_DIRECTORY).Number()));
}

std::vector<FileSystem::Path> FileSystem::List(const Path& folder) {
    std::vector<Path> files;
    const std::shared_ptr<const Descriptor> pinned = PinOf(folder);
    if (!pinned) {
        if (!fs::is_directory(folder)) return files;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
        return files;
    }
    // A listing of its own, which leaves the pinned descriptor where it was.
    const int own = openat(pinned->Number(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (own < 0) Descriptor::ThrowLastError();
    DIR* listing = fdopendir(own);
    if (!listing) {
        const int error = errno;
        close(own);
        throw std::system_error(error, std::generic_category());
    }
    int error = 0;
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(listing);
        if (!entry) {
            error = errno;
            break;
        }
        if (const std::string_view name = entry->d_name; name != "." && name != "..") files.push_back(folder / name);
    }
    closedir(listing);
    if (error != 0) throw std::system_error(error, std::generic_category());
    return files;
}

bool FileSystem::IsRemoved(const Path& folder) {
    const std::shared_ptr<const Descriptor> pinned = PinOf(folder);
    struct stat status {};
    return pinned && fstat(pinned->Number(), &status) == 0 && status.st_nlink == 0;
}

}  // namespace Engine
