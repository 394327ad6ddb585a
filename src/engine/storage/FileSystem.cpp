#include "engine/storage/FileSystem.h"

#include <sys/stat.h>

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

/// An entry, by its folder's descriptor and its name there.
class Entry {
public:
    explicit Entry(const fs::path& path)
        : m_folder(path.has_parent_path() ? path.parent_path() : fs::path("."), O_RDONLY | O_DIRECTORY),
          m_name(path.filename()) {}

    int Folder() const { return m_folder.Number(); }
    const char* Name() const { return m_name.c_str(); }

    std::optional<struct stat> Status() const { return StatusOf(Folder(), Name()); }

    /// Never as a link, and never waiting on a pipe.
    Descriptor Open(int flags) const { return Descriptor(Folder(), Name(), flags | O_NOFOLLOW | O_NONBLOCK); }

    void Remove() const {
        if (unlinkat(Folder(), Name(), 0) == 0 || errno == ENOENT) return;
        if (errno != EISDIR) Descriptor::ThrowLastError();
        Check(unlinkat(Folder(), Name(), AT_REMOVEDIR));
    }

private:
    Descriptor m_folder;
    std::string m_name;
};

void WriteAll(const Descriptor& target, std::string_view contents) {
    while (!contents.empty()) {
        contents.remove_prefix(Transferred([&] { return write(target.Number(), contents.data(), contents.size()); }));
    }
}

}  // namespace

// Looking needs no descriptor: the entry itself is not followed either way.
bool FileSystem::Exists(const Path& file) {
    return StatusOf(AT_FDCWD, file.c_str()).has_value();
}

bool FileSystem::IsFile(const Path& file) {
    const std::optional<struct stat> status = StatusOf(AT_FDCWD, file.c_str());
    return status && S_ISREG(status->st_mode);
}

std::string FileSystem::Read(const Path& file) {
    const Entry entry(file);
    if (const std::optional<struct stat> status = entry.Status(); status && !S_ISREG(status->st_mode)) {
        throw NotAFileError(S_ISLNK(status->st_mode) ? "it is a link" : "it is not a regular file");
    }
    const Descriptor source = entry.Open(O_RDONLY);
    struct stat status {};
    Check(fstat(source.Number(), &status));
    if (!S_ISREG(status.st_mode)) throw NotAFileError("it is not a regular file");
    const auto tooLarge = [] { return NotAFileError(fmt::format("it holds more than {} bytes", kLargestFile)); };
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
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    const Entry entry(file);
    // Written over, and cut to length after: freeing the old contents first would cost more than all the rest.
    if (const std::optional<struct stat> status = entry.Status();
        status && (!S_ISREG(status->st_mode) || status->st_nlink > 1)) {
        entry.Remove();
    }
    const Descriptor target = entry.Open(O_WRONLY | O_CREAT);
    WriteAll(target, contents);
    Check(ftruncate(target.Number(), off_t(contents.size())));
}

void FileSystem::Flush(const Path& file) {
    Check(fdatasync(Entry(file).Open(O_WRONLY).Number()));
}

void FileSystem::Duplicate(const Path& from, const Path& to) {
    const Entry source(from), target(to);
    if (linkat(source.Folder(), source.Name(), target.Folder(), target.Name(), 0) == 0) return;
    if (errno == EEXIST) Descriptor::ThrowLastError();
    // A disk without hard links.
    const std::string contents = Read(from);
    WriteAll(target.Open(O_WRONLY | O_CREAT | O_EXCL), contents);
}

void FileSystem::Rename(const Path& from, const Path& to) {
    const Entry source(from), target(to);
    Check(renameat(source.Folder(), source.Name(), target.Folder(), target.Name()));
}

void FileSystem::Remove(const Path& file) {
    if (Exists(file)) Entry(file).Remove();
}

void FileSystem::SyncFolder(const Path& folder) {
    Check(fsync(Descriptor(folder, O_RDONLY | O_DIRECTORY).Number()));
}

std::vector<FileSystem::Path> FileSystem::List(const Path& folder) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    return files;
}

}  // namespace Engine
