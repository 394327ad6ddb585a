#include "engine/storage/SaveFolder.h"

#include <map>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/FileSystem.h"

namespace fs = std::filesystem;

namespace Engine::SaveFolder {
namespace {

/// One file, with its kept version. The folder is this run's alone, so what has been read stays true.
class File {
public:
    File(const std::unique_ptr<FileSystem>& files, const fs::path& path)
        : m_files(files), m_path(path), m_kept(path.string() + ".bak"), m_draft(path.string() + ".tmp") {}

    bool IsKnown() const { return m_isKnown; }

    bool Exists() const {
        if (m_isKnown) return m_contents.has_value();
        try {
            return m_files->Exists(m_path) || m_files->Exists(m_kept);
        } catch (const std::system_error&) {
            return false;
        }
    }

    bool Read(const Reader& reader) {
        if (m_isKnown && !m_contents) return false;
        if (m_isKnown && m_isPending) return Accepts(m_path, [&] { reader(*m_contents); });

        m_isKnown = true;
        if (!ReadVersion(m_path, reader, m_isDamaged)) {
            m_isPending = ReadVersion(m_kept, reader, m_isKeptDamaged) || m_isDamaged || m_isKeptDamaged;
        }
        Commit();
        return m_contents.has_value();
    }

    /// None deletes the file.
    void Change(std::optional<std::string> contents) {
        if (m_isKnown && m_contents == contents) return;
        m_contents = std::move(contents);
        m_isKnown = m_isPending = true;
    }

    void Commit() {
        if (!m_isPending) return;
        try {
            SetAside(m_path, m_isDamaged);
            SetAside(m_kept, m_isKeptDamaged);
            m_contents ? Replace() : Remove();
            m_isPending = m_isFailing = false;
        } catch (const std::system_error& error) {
            if (std::exchange(m_isFailing, true)) return;
            Log::Error("{} could not be saved: {}", m_path.string(), error.code().message());
        }
    }

private:
    template <class Attempt>
    static bool Accepts(const fs::path& version, Attempt attempt) {
        try {
            attempt();
            return true;
        } catch (const FatalError&) {
            throw;
        } catch (const std::runtime_error& error) {
            Log::Warning("{} cannot be read: {}", version.string(), error.what());
            return false;
        }
    }

    bool ReadVersion(const fs::path& version, const Reader& reader, bool& isDamaged) {
        m_contents.reset();
        isDamaged = !Accepts(version, [&] {
            if (!m_files->Exists(version)) return;
            std::string contents = m_files->Read(version);
            if (reader) reader(contents);
            m_contents = std::move(contents);
        });
        return m_contents.has_value();
    }

    void SetAside(const fs::path& version, bool& isDamaged) {
        if (isDamaged && m_files->Exists(version)) {
            const auto place = [&](int number) { return fmt::format("{}.damaged-{}", m_path.string(), number); };
            int number = 1;
            while (m_files->Exists(place(number))) ++number;
            m_files->Rename(version, place(number));
        }
        isDamaged = false;
    }

    void Replace() {
        m_files->Write(m_draft, *m_contents);
        m_files->Flush(m_draft);
        if (m_files->Exists(m_path)) {
            m_files->Remove(m_kept);
            m_files->Duplicate(m_path, m_kept);
        }
        m_files->Rename(m_draft, m_path);
    }

    /// The kept version goes first: left behind alone, it would bring back an older state.
    void Remove() {
        m_files->Remove(m_kept);
        m_files->Remove(m_path);
    }

    const std::unique_ptr<FileSystem>& m_files;
    fs::path m_path, m_kept, m_draft;
    std::optional<std::string> m_contents;
    bool m_isKnown = false;    ///< m_contents is what the file holds, or is to hold
    bool m_isPending = false;  ///< the disk is behind m_contents
    bool m_isFailing = false;  ///< the failure has been logged
    bool m_isDamaged = false;  ///< and not yet set aside
    bool m_isKeptDamaged = false;
};

struct Folder : System {
    File& Get(std::string_view name) {
        if (const auto known = files.find(name); known != files.end()) return known->second;
        if (name.empty() || name.starts_with('.') || name.find_first_of(std::string_view("/\0", 2)) != name.npos) {
            throw std::invalid_argument(fmt::format("\"{}\" is not the name of a save file", name));
        }
        return files.try_emplace(std::string(name), fileSystem, Runtime::Current().Options().saveDir / name)
            .first->second;
    }

    void CommitAll() {
        for (auto& [name, file] : files) file.Commit();
    }

    void OnSuspend() override { CommitAll(); }

    std::unique_ptr<FileSystem> fileSystem = std::make_unique<FileSystem>();
    std::map<std::string, File, std::less<>> files;
    Lifetime blocker;
};

}  // namespace

bool Exists(std::string_view name) {
    return GetSystem<Folder>().Get(name).Exists();
}

bool Read(std::string_view name, const Reader& reader) {
    return GetSystem<Folder>().Get(name).Read(reader);
}

void Write(std::string_view name, std::string contents, const Reader& reader) {
    if (AreWritesBlocked()) return;
    File& file = GetSystem<Folder>().Get(name);
    if (!file.IsKnown()) file.Read(reader);
    file.Change(std::move(contents));
    RetryFailedWrites();
}

void Delete(std::string_view name) {
    if (AreWritesBlocked()) return;
    GetSystem<Folder>().Get(name).Change(std::nullopt);
    RetryFailedWrites();
}

void RetryFailedWrites() {
    GetSystem<Folder>().CommitAll();
}

void BlockWritesWhileAlive(const Tracked& owner) {
    GetSystem<Folder>().blocker = owner.GetLifetime();
}

bool AreWritesBlocked() {
    return GetSystem<Folder>().blocker.IsAlive();
}

void UseFileSystem(std::unique_ptr<FileSystem> files) {
    GetSystem<Folder>().fileSystem = std::move(files);
}

}  // namespace Engine::SaveFolder
