#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "engine/storage/SaveFolder.h"

namespace Engine::SaveFolder {

class SavedFile;

/// A file as a commit took it: what the commit's steps need, apart from the file, which the game may change meanwhile,
/// and how they went. The steps touch the disk alone, and not the file.
struct Version {
    SavedFile* file;
    std::string name;
    std::filesystem::path path;
    std::optional<std::string> contents;  ///< none deletes the file
    bool isDamaged, isKeptDamaged;        ///< and not yet set aside
    unsigned change;                      ///< the file's count of changes when the commit took it
    /// Committed on its own, after the others: its last commit failed at a step of its own, which may never succeed.
    bool isAlone;
    std::optional<std::error_code> failure;
    bool isAtFault = false;  ///< the failure came at a step of this file's own

    /// Sets aside the versions on the disk that were found damaged.
    void SetAsideDamaged(FileSystem& files);
    /// The new contents beside the file, flushed, written over the spare when there is one.
    void WriteDraft(FileSystem& files);
};

/// One file of the save folder, with its kept version, as this run knows it. The folder is this run's alone, so what
/// has been read stays true.
///
/// A version that the disk fails to read again and again is set aside as a damaged one is, so that the version
/// before it serves and the file is saved again from there; it is kept under a name of its own, never written over.
class SavedFile {
public:
    SavedFile(const std::unique_ptr<FileSystem>& files, std::string name, const std::filesystem::path& path);

    bool IsKnown() const { return m_isKnown; }
    bool IsPending() const { return m_isPending; }
    /// Whether Read answers from memory, without the disk.
    bool IsInMemory() const { return m_isKnown && (!m_contents || m_isPending); }

    bool Exists() const;
    /// Hands `reader` the newest version that it accepts. False when there is none.
    bool Read(const Reader& reader);
    /// See SaveFolder::IsKeptStandingIn.
    bool IsKeptStandingIn() const { return m_isKeptStandingIn; }
    /// None deletes the file.
    void Change(std::optional<std::string> contents);

    Version Take();
    /// A version taken before the last commit was heard of: what that set aside is not set aside again.
    void Refresh(Version& version) const;
    /// After a commit of `version`, whether or not it went through: what it set aside stays set aside.
    void Return(const Version& version);

    /// True when the failure had been logged before.
    bool MarkFailing() { return std::exchange(m_isFailing, true); }

private:
    /// Throws a std::system_error when the disk fails it.
    bool ReadVersion(const std::filesystem::path& version, const Reader& reader, bool& isDamaged);

    const std::unique_ptr<FileSystem>& m_files;
    std::string m_name;
    std::filesystem::path m_path, m_kept;
    std::optional<std::string> m_contents;
    bool m_isKnown = false;    ///< m_contents is what the file holds, or is to hold
    bool m_isPending = false;  ///< the disk is behind m_contents
    bool m_isFailing = false;  ///< the failure has been logged
    bool m_isDamaged = false;  ///< and not yet set aside
    bool m_isKeptDamaged = false;
    bool m_isKeptStandingIn = false;
    bool m_isAlone = false;  ///< see Version::isAlone
    unsigned m_changes = 0;
};

}  // namespace Engine::SaveFolder
