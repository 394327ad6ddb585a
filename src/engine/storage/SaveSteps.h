#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class FileSystem;
}

/// The steps of a commit on the disk that concern one file of the save folder, and the list that names a commit's
/// files. Each throws a std::system_error when the disk fails it, and touches nothing but the disk.
namespace Engine::SaveSteps {

/// How often a read that the disk fails is tried before it counts as failed.
constexpr int kReadAttempts = 3;

/// Tries a read again when the disk fails it. Throws the last std::system_error, or a ForeignEntryError at once.
std::string ReadAgainAndAgain(FileSystem& files, const std::filesystem::path& file);

/// Renames `entry`, one of the names of the file at `path`, to the first free SaveNames::Damaged of the file, and
/// returns that.
std::filesystem::path SetAside(FileSystem& files, const std::filesystem::path& path,
                               const std::filesystem::path& entry);

/// Removes `entry`, one of the names of the file at `path`. What cannot be removed, such as a folder with files in
/// it, is set aside instead, with one line.
void Clear(FileSystem& files, const std::filesystem::path& path, const std::filesystem::path& entry);

/// Writes and flushes a draft. A folder in its place, which the tidy-up at launch could not remove, is set aside.
void WriteFlushed(FileSystem& files, const std::filesystem::path& draft, const std::string& contents);

/// Puts a flushed draft in the file's place, keeping the version before it, or deletes the file when
/// `isReplaced` is false. Done again, it changes nothing: a draft that is gone has been put in place. Only a
/// regular file is a draft, and only one is kept: anything else in the file's place or the kept one's is set aside.
void Install(FileSystem& files, const std::filesystem::path& path, bool isReplaced);

/// The files of one commit, by name, and whether each is replaced or deleted.
using Journal = std::vector<std::pair<std::string, bool>>;

std::string Dump(const Journal& journal);
/// None when the text is not a list that this game wrote: one that names anything but plain names is not.
std::optional<Journal> ParseJournal(const std::string& text);

}  // namespace Engine::SaveSteps
