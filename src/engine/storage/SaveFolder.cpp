#include "engine/storage/SaveFolder.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Preferences.h"

namespace fs = std::filesystem;

namespace Engine::SaveFolder {
namespace {

constexpr std::string_view kJournal = ".journal";
constexpr std::string_view kDraft = ".tmp";

/// Not a draft either, since drafts are removed at launch.
bool IsPlainName(std::string_view name) {
    return !name.empty() && !name.starts_with('.') && !name.ends_with(kDraft) &&
           name.find_first_of(std::string_view("/\0", 2)) == name.npos;
}

fs::path Draft(const fs::path& path) {
    return path.string() + std::string(kDraft);
}

fs::path Kept(const fs::path& path) {
    return path.string() + ".bak";
}

/// The version before the kept one, left for the next draft to be written over: on most disks, freeing a file
/// costs more than all the rest of a commit. A draft too, so it goes at launch; no plain name leads to it.
fs::path Spare(const fs::path& path) {
    return path.parent_path() / ("." + path.filename().string() + ".spare" + std::string(kDraft));
}

/// Puts a flushed draft in the file's place, keeping the version before it, or deletes the file when
/// `isReplaced` is false. Done again, it changes nothing: a draft that is gone has been put in place.
void Install(FileSystem& files, const fs::path& path, bool isReplaced) {
    if (!isReplaced) {
        // The kept version goes first: left behind alone, it would bring back an older state.
        files.Remove(Kept(path));
        files.Remove(path);
        files.Remove(Spare(path));
        return;
    }
    if (!files.Exists(Draft(path))) return;
    if (files.Exists(path)) {
        if (files.Exists(Kept(path))) files.Rename(Kept(path), Spare(path));
        files.Duplicate(path, Kept(path));
    }
    files.Rename(Draft(path), path);
}

/// The files of one commit, by name, and whether each is replaced or deleted.
using Journal = std::vector<std::pair<std::string, bool>>;

std::string Dump(const Journal& journal) {
    Json::Array replaced, deleted;
    for (const auto& [name, isReplaced] : journal) (isReplaced ? replaced : deleted).emplace_back(name);
    return Json(Json::Members{{"replace", std::move(replaced)}, {"delete", std::move(deleted)}}).Dump();
}

/// None when the text is not a list that this game wrote.
std::optional<Journal> ParseJournal(const std::string& text) {
    try {
        const Json root = Json::Parse(text);
        Journal journal;
        for (const bool isReplaced : {true, false}) {
            for (const Json& name : root.At(isReplaced ? "replace" : "delete").AsArray()) {
                if (!IsPlainName(name.AsText())) return std::nullopt;
                journal.emplace_back(name.AsText(), isReplaced);
            }
        }
        return journal;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// One file, with its kept version. The folder is this run's alone, so what has been read stays true.
class File {
public:
    File(const std::unique_ptr<FileSystem>& files, std::string name, const fs::path& path)
        : m_files(files), m_name(std::move(name)), m_path(path), m_kept(Kept(path)) {}

    const std::string& Name() const { return m_name; }
    const fs::path& Path() const { return m_path; }
    bool IsKnown() const { return m_isKnown; }
    bool IsPending() const { return m_isPending; }
    bool IsReplaced() const { return m_contents.has_value(); }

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
        return m_contents.has_value();
    }

    /// None deletes the file.
    void Change(std::optional<std::string> contents) {
        if (m_isKnown && m_contents == contents) return;
        m_contents = std::move(contents);
        m_isKnown = m_isPending = true;
    }

    /// The steps of a commit, in order.
    void SetAsideDamaged() {
        SetAside(m_path, m_isDamaged);
        SetAside(m_kept, m_isKeptDamaged);
    }
    void WriteDraft() {
        if (!m_contents) return;
        if (m_files->Exists(Spare(m_path)) && !m_files->Exists(Draft(m_path)))
            m_files->Rename(Spare(m_path), Draft(m_path));
        m_files->Write(Draft(m_path), *m_contents);
        m_files->Flush(Draft(m_path));
    }
    void Settle() { m_isPending = m_isFailing = false; }

    /// True when the failure had been logged before.
    bool MarkFailing() { return std::exchange(m_isFailing, true); }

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

    const std::unique_ptr<FileSystem>& m_files;
    std::string m_name;
    fs::path m_path, m_kept;
    std::optional<std::string> m_contents;
    bool m_isKnown = false;    ///< m_contents is what the file holds, or is to hold
    bool m_isPending = false;  ///< the disk is behind m_contents
    bool m_isFailing = false;  ///< the failure has been logged
    bool m_isDamaged = false;  ///< and not yet set aside
    bool m_isKeptDamaged = false;
};

struct Folder : System {
    fs::path Root() const { return Runtime::Current().Options().saveDir; }

    File& Get(std::string_view name) {
        if (!isRecovered) TryToRecover();
        if (const auto known = files.find(name); known != files.end()) return known->second;
        if (!IsPlainName(name)) throw std::invalid_argument(fmt::format("\"{}\" is not the name of a save file", name));
        return files.try_emplace(std::string(name), fileSystem, std::string(name), Root() / name).first->second;
    }

    /// Carries out a list that a commit left behind, then removes the drafts. Throws a std::system_error.
    void Recover() {
        const fs::path journal = Root() / kJournal;
        if (fileSystem->Exists(journal)) {
            if (std::optional<Journal> left = ParseJournal(fileSystem->Read(journal))) {
                Log::Info("{} names a save that was under way when the game stopped: it is completed",
                          journal.string());
                leftJournal = std::move(left);
                FinishJournal();
            } else {
                Log::Warning("{} is unfinished, and is dropped", journal.string());
                fileSystem->Remove(journal);
            }
        }
        for (const fs::path& file : fileSystem->List(Root())) {
            if (file.extension() == kDraft) fileSystem->Remove(file);
        }
        isRecovered = true;
    }

    void TryToRecover() {
        try {
            Recover();
        } catch (const std::system_error& error) {
            if (std::exchange(isRecoveryFailing, true)) return;
            Log::Error("{} could not be tidied: {}", Root().string(), error.code().message());
        }
    }

    void FinishJournal() {
        for (const auto& [name, isReplaced] : *leftJournal) Install(*fileSystem, Root() / name, isReplaced);
        fileSystem->SyncFolder(Root());
        fileSystem->Remove(Root() / kJournal);
        fileSystem->SyncFolder(Root());
        leftJournal.reset();
    }

    void WriteJournal(const std::vector<File*>& commit) {
        Journal journal;
        for (const File* file : commit) journal.emplace_back(file->Name(), file->IsReplaced());
        const fs::path path = Root() / kJournal;
        fileSystem->Write(Draft(path), Dump(journal));
        fileSystem->Flush(Draft(path));
        fileSystem->Rename(Draft(path), path);
        leftJournal = std::move(journal);
        fileSystem->SyncFolder(Root());
    }

    /// All of `candidates` that the disk is behind, as one.
    void Commit(const std::vector<File*>& candidates) {
        std::vector<File*> commit;
        for (File* file : candidates) {
            if (file->IsPending()) commit.push_back(file);
        }
        if (commit.empty() && isRecovered && !leftJournal) return;
        try {
            if (!isRecovered) Recover();
            if (leftJournal) FinishJournal();
            for (File* file : commit) file->SetAsideDamaged();
            for (File* file : commit) file->WriteDraft();
            if (commit.size() > 1) {
                WriteJournal(commit);
                FinishJournal();
            } else if (!commit.empty()) {
                Install(*fileSystem, commit.front()->Path(), commit.front()->IsReplaced());
                fileSystem->SyncFolder(Root());
            }
            for (File* file : commit) file->Settle();
        } catch (const std::system_error& error) {
            std::string names;
            for (File* file : commit) {
                if (!file->MarkFailing()) names += (names.empty() ? "" : ", ") + file->Path().string();
            }
            if (!names.empty()) Log::Error("{} could not be saved: {}", names, error.code().message());
        }
    }

    void CommitAll() {
        if (batchDepth > 0) return;
        std::vector<File*> all;
        for (auto& [name, file] : files) all.push_back(&file);
        Commit(all);
    }

    /// Each frame is a batch of its own.
    void Step(Phase phase) override {
        if (phase == Phase::Input && !isFrameOpen) {
            isFrameOpen = true;
            ++batchDepth;
        } else if (phase == Phase::Destruction && isFrameOpen) {
            isFrameOpen = false;
            if (--batchDepth == 0) CommitAll();
        }
    }

    void OnSuspend() override { CommitAll(); }

    std::unique_ptr<FileSystem> fileSystem = std::make_unique<FileSystem>();
    std::map<std::string, File, std::less<>> files;
    Lifetime blocker;
    int batchDepth = 0;
    bool isFrameOpen = false;
    bool isRecovered = false;
    bool isRecoveryFailing = false;
    std::optional<Journal> leftJournal;  ///< on the disk, and not yet carried out
};

}  // namespace

bool Exists(std::string_view name) {
    return GetSystem<Folder>().Get(name).Exists();
}

bool Read(std::string_view name, const Reader& reader) {
    Folder& folder = GetSystem<Folder>();
    File& file = folder.Get(name);
    const bool wasKnown = file.IsKnown();
    const bool found = file.Read(reader);
    // Setting a damaged version aside changes nothing that the game reads, so it need not wait for a batch.
    if (!wasKnown) folder.Commit({&file});
    return found;
}

std::optional<std::string> ReadKept(std::string_view name) {
    Folder& folder = GetSystem<Folder>();
    folder.Get(name);
    const fs::path kept = Runtime::Current().Options().saveDir / (std::string(name) + ".bak");
    try {
        if (folder.fileSystem->Exists(kept)) return folder.fileSystem->Read(kept);
    } catch (const std::system_error& error) {
        Log::Warning("{} cannot be read: {}", kept.string(), error.code().message());
    }
    return std::nullopt;
}

void Write(std::string_view name, std::string contents, const Reader& reader) {
    if (AreWritesBlocked()) return;
    Folder& folder = GetSystem<Folder>();
    File& file = folder.Get(name);
    if (!file.IsKnown()) Read(name, reader);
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

Batch::Batch() {
    ++GetSystem<Folder>().batchDepth;
}

Batch::~Batch() {
    Preferences::Save();
    Folder& folder = GetSystem<Folder>();
    if (--folder.batchDepth == 0) folder.CommitAll();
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
