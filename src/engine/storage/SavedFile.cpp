/*
 * Keeps one save file in step with its kept version: reads hand the contents to a reader that may
 * refuse them, falling back from the file to the kept version. A changed, recovered or damaged
 * file is pending until a commit of its latest change goes through. A commit works on the Version
 * that Take copies out, and Return brings its outcome back.
 */
#include "engine/storage/SavedFile.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/SaveNames.h"
#include "engine/storage/SaveSteps.h"

namespace fs = std::filesystem;

namespace Engine::SaveFolder {
namespace {

/// Whether the attempt went through; a refusal is logged. What the disk fails is thrown on.
template <class Attempt>
bool Accepts(const fs::path& version, Attempt attempt) {
    try {
        attempt();
        return true;
    } catch (const FatalError&) {
        throw;
    } catch (const std::system_error&) {
        // A std::system_error is also a std::runtime_error, so it has to be caught first, or a
        // disk failure would count as a refusal by the reader.
        throw;
    } catch (const std::runtime_error& error) {
        Log::Warning("{} cannot be read: {}", version.string(), error.what());
        return false;
    }
}

void SetAsideIfDamaged(FileSystem& files, const fs::path& path, const fs::path& version, bool& isDamaged) {
    if (isDamaged && files.Exists(version)) SaveSteps::SetAside(files, path, version);
    // Cleared only after the move: if SetAside throws, the flag stays up for the next attempt.
    isDamaged = false;
}

}  // namespace

void Version::SetAsideDamaged(FileSystem& files) {
    SetAsideIfDamaged(files, path, path, isDamaged);
    SetAsideIfDamaged(files, path, SaveNames::Kept(path), isKeptDamaged);
}

void Version::WriteDraft(FileSystem& files) {
    using namespace SaveNames;
    if (!contents) return;
    // A draft that is already there is written over instead, and the spare stays where it is.
    if (files.Exists(Spare(path)) && !files.Exists(Draft(path))) files.Rename(Spare(path), Draft(path));
    SaveSteps::WriteFlushed(files, Draft(path), *contents);
}

SavedFile::SavedFile(const std::unique_ptr<FileSystem>& files, std::string name, const fs::path& path)
    : m_files(files), m_name(std::move(name)), m_path(path), m_kept(SaveNames::Kept(path)) {}

bool SavedFile::Exists() const {
    if (m_isKnown) return m_contents.has_value();
    try {
        return m_files->Exists(m_path) || m_files->Exists(m_kept);
    } catch (const std::system_error&) {
        return false;
    }
}

bool SavedFile::Read(const Reader& reader) {
    if (m_isKnown && !m_contents) return false;
    if (m_isKnown && m_isPending) return Accepts(m_path, [&] { reader(*m_contents); });

    m_isKnown = true;
    if (!ReadVersion(m_path, reader, m_isDamaged)) {
        const bool isKeptRead = ReadVersion(m_kept, reader, m_isKeptDamaged);
        // A file that is merely absent gives a pending kept version that is not standing in; only
        // a damaged one makes both true.
        m_isKeptStandingIn = isKeptRead && m_isDamaged;
        m_isPending = isKeptRead || m_isDamaged || m_isKeptDamaged;
    } else {
        try {
            if (m_files->Exists(m_kept) && !m_files->IsFile(m_kept)) {
                Log::Warning("{} cannot be read: it is not a regular file", m_kept.string());
                m_isPending = m_isKeptDamaged = true;
            }
        } catch (const std::system_error&) {
            // Then the kept version is looked at again when it is needed.
        }
    }
    return m_contents.has_value();
}

void SavedFile::Change(std::optional<std::string> contents) {
    if (m_isKnown && m_contents == contents) return;
    m_contents = std::move(contents);
    m_isKnown = m_isPending = true;
    m_isKeptStandingIn = false;
    // Lets Return tell whether the file changed after Take: taken at 4 and changed to 5 meanwhile,
    // it stays pending, so the newer contents still get committed.
    ++m_changes;
}

Version SavedFile::Take() {
    return {this, m_name, m_path, m_contents, m_isDamaged, m_isKeptDamaged, m_changes, m_isAlone};
}

void SavedFile::Refresh(Version& version) const {
    // Flags are only lowered here, never raised: damage found after the version was taken waits
    // for the next Take.
    version.isDamaged = version.isDamaged && m_isDamaged;
    version.isKeptDamaged = version.isKeptDamaged && m_isKeptDamaged;
}

void SavedFile::Return(const Version& version) {
    m_isDamaged = version.isDamaged;
    m_isKeptDamaged = version.isKeptDamaged;
    if (version.failure) {
        // Stays set through later failures until a commit succeeds.
        m_isAlone = m_isAlone || version.isAtFault;
        return;
    }
    m_isFailing = m_isAlone = false;
    if (m_changes == version.change) m_isPending = false;
}

bool SavedFile::ReadVersion(const fs::path& version, const Reader& reader, bool& isDamaged) {
    m_contents.reset();
    try {
        if (!m_files->Exists(version)) return false;
    } catch (const std::system_error& error) {
        // The folder itself cannot be looked into: nothing in it is judged, and nothing can be saved there either.
        Log::Warning("{} cannot be looked at: {}", version.string(), error.code().message());
        return false;
    }
    try {
        isDamaged = !Accepts(version, [&] {
            std::string contents = SaveSteps::ReadAgainAndAgain(*m_files, version);
            if (reader) reader(contents);
            // Reached only once the reader has accepted, so refused contents are never kept in
            // memory.
            m_contents = std::move(contents);
        });
    } catch (const std::system_error& error) {
        Log::Warning("{} cannot be read: {}", version.string(), error.code().message());
        isDamaged = true;
    }
    return m_contents.has_value();
}

}  // namespace Engine::SaveFolder
