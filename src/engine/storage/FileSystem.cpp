#include "engine/storage/FileSystem.h"

#include <sys/stat.h>

#include <optional>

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

}  // namespace

bool FileSystem::Exists(const Path& file) {
    return fs::exists(file);
}

std::string FileSystem::Read(const Path& file) {
    const Descriptor source(file, O_RDONLY);
    std::string contents;
    char block[4096];
    while (const std::size_t count = Transferred([&] { return read(source.Number(), block, sizeof block); })) {
        contents.append(block, count);
    }
    return contents;
}

void FileSystem::Write(const Path& file, std::string_view contents) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // Written over, and cut to length after: freeing the old contents first would cost more than all the rest.
    std::optional<Descriptor> target(std::in_place, file, O_WRONLY | O_CREAT);
    struct stat status {};
    if (fstat(target->Number(), &status) != 0) Descriptor::ThrowLastError();
    if (status.st_nlink > 1) {
        target.reset();
        fs::remove(file);
        target.emplace(file, O_WRONLY | O_CREAT | O_EXCL);
    }
    const auto length = off_t(contents.size());
    while (!contents.empty()) {
        contents.remove_prefix(Transferred([&] { return write(target->Number(), contents.data(), contents.size()); }));
    }
    if (ftruncate(target->Number(), length) != 0) Descriptor::ThrowLastError();
}

void FileSystem::Flush(const Path& file) {
    if (fdatasync(Descriptor(file, O_WRONLY).Number()) != 0) Descriptor::ThrowLastError();
}

void FileSystem::Duplicate(const Path& from, const Path& to) {
    std::error_code cannotLink;
    fs::create_hard_link(from, to, cannotLink);
    if (cannotLink) fs::copy_file(from, to);
}

void FileSystem::Rename(const Path& from, const Path& to) {
    fs::rename(from, to);
}

void FileSystem::Remove(const Path& file) {
    fs::remove(file);
}

void FileSystem::SyncFolder(const Path& folder) {
    if (fsync(Descriptor(folder, O_RDONLY | O_DIRECTORY).Number()) != 0) Descriptor::ThrowLastError();
}

std::vector<FileSystem::Path> FileSystem::List(const Path& folder) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    return files;
}

}  // namespace Engine
