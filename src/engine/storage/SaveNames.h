#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The names that the save folder gives the versions of a file, beside the file's own.
namespace Engine::SaveNames {

/// The list of a commit under way.
constexpr std::string_view kJournal = ".journal";
/// Ends every draft, which the launch removes.
constexpr std::string_view kDraft = ".tmp";
/// The longest name that a file of the saves may have: with the longest of the names made from it (a spare, or its
/// kept version set aside many times over), it still fits the 255 bytes that a disk allows for a name.
constexpr std::size_t kLongestName = 255 - 32;

/// A file's own name: not a draft, nor hidden as the folder's own entries are, and short enough for every name
/// that is made from it.
inline bool IsPlain(std::string_view name) {
    return !name.empty() && name.size() <= kLongestName && !name.starts_with('.') && !name.ends_with(kDraft) &&
           name.find_first_of(std::string_view("/\0", 2)) == name.npos;
}

/// The new version, written beside the file before it goes in.
inline std::filesystem::path Draft(const std::filesystem::path& path) {
    return path.string() + std::string(kDraft);
}

/// The version before the latest.
inline std::filesystem::path Kept(const std::filesystem::path& path) {
    return path.string() + ".bak";
}

/// The version before the kept one, left for the next draft to be written over: on most disks, freeing a file costs
/// more than all the rest of a commit. A draft too, so it goes at launch; no plain name leads to it.
inline std::filesystem::path Spare(const std::filesystem::path& path) {
    return path.parent_path() / ("." + path.filename().string() + ".spare" + std::string(kDraft));
}

/// Where a version of the file that cannot serve is set aside, the `number`th time.
inline std::filesystem::path Damaged(const std::filesystem::path& path, int number) {
    return path.string() + ".damaged-" + std::to_string(number);
}

}  // namespace Engine::SaveNames
