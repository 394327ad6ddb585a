#include "engine/storage/SaveFolder.h"

#include <condition_variable>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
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

/// Renames the entry to the first free `<path>.damaged-<n>`.
void SetAside(FileSystem& files, const fs::path& path, const fs::path& entry) {
    const auto place = [&](int number) { return fmt::format("{}.damaged-{}", path.string(), number); };
    int number = 1;
    while (files.Exists(place(number))) ++number;
    files.Rename(entry, place(number));
}

/// Puts a flushed draft in the file's place, keeping the version before it, or deletes the file when
/// `isReplaced` is false. Done again, it changes nothing: a draft that is gone has been put in place. Only a
/// regular file is a draft, and only one is kept: anything else in the file's place is set aside.
void Install(FileSystem& files, const fs::path& path, bool isReplaced) {
    if (!isReplaced) {
        // The kept version goes first, and is synced, since a disk may keep changes in another order: left behind
        // alone, it would bring back an older state.
        if (files.Exists(Kept(path))) {
            files.Remove(Kept(path));
            files.SyncFolder(path.parent_path());
        }
        files.Remove(path);
        files.Remove(Spare(path));
        return;
    }
    if (!files.IsFile(Draft(path))) return;
    if (files.IsFile(path)) {
        if (files.Exists(Kept(path))) files.Rename(Kept(path), Spare(path));
        files.Duplicate(path, Kept(path));
    } else if (files.Exists(path)) {
        SetAside(files, path, path);
    }
    files.Rename(Draft(path), path);
}

/// How often a read that the disk fails is tried before the file is given up for the run.
constexpr int kReadAttempts = 3;

/// Tries a read again when the disk fails it. Throws the last std::system_error, or a NotAFileError at once.
std::string ReadAgainAndAgain(FileSystem& files, const fs::path& file) {
    for (int attempt = 1;; ++attempt) {
        try {
            return files.Read(file);
        } catch (const std::system_error&) {
            if (attempt == kReadAttempts) throw;
        }
    }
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

class File;

/// A file as a commit found it: what the commit's steps need, apart from the file, which the game may change
/// meanwhile.
struct Version {
    File* file;
    std::string name;
    fs::path path;
    std::optional<std::string> contents;  ///< none deletes the file
    bool isDamaged, isKeptDamaged;        ///< and not yet set aside
    unsigned change;                      ///< the file's count of changes when the commit took it
};

/// One file, with its kept version. The folder is this run's alone, so what has been read stays true.
class File {
public:
    File(const std::unique_ptr<FileSystem>& files, std::string name, const fs::path& path)
        : m_files(files), m_name(std::move(name)), m_path(path), m_kept(Kept(path)) {}

    bool IsKnown() const { return m_isKnown; }
    bool IsPending() const { return m_isPending && !m_isStuck; }
    /// Whether Read answers from memory, without the disk.
    bool IsInMemory() const { return m_isKnown && (!m_contents || m_isPending); }

    bool Exists() const {
        if (m_isKnown) return m_contents.has_value();
        try {
            return m_files->Exists(m_path) || m_files->Exists(m_kept);
        } catch (const std::system_error&) {
            return false;
        }
    }

    /// A version that the disk fails to read again and again is no damage: the file is then neither read, set aside
    /// nor written over for the rest of the run, and reads as absent.
    bool Read(const Reader& reader) {
        if (m_isKnown && !m_contents) return false;
        if (m_isKnown && m_isPending) return Accepts(m_path, [&] { reader(*m_contents); });

        m_isKnown = true;
        try {
            if (!ReadVersion(m_path, reader, m_isDamaged)) {
                m_isPending = ReadVersion(m_kept, reader, m_isKeptDamaged) || m_isDamaged || m_isKeptDamaged;
            } else if (m_files->Exists(m_kept) && !m_files->IsFile(m_kept)) {
                Log::Warning("{} cannot be read: it is not a regular file", m_kept.string());
                m_isPending = m_isKeptDamaged = true;
            }
        } catch (const std::system_error& error) {
            Log::Error("{} cannot be read: {}; it is left as it is, and is not saved until the next launch",
                       m_path.string(), error.code().message());
            m_contents.reset();
            m_isDamaged = m_isKeptDamaged = m_isPending = false;
            m_isStuck = true;
        }
        return m_contents.has_value();
    }

    /// None deletes the file.
    void Change(std::optional<std::string> contents) {
        if (m_isKnown && m_contents == contents) return;
        m_contents = std::move(contents);
        m_isKnown = m_isPending = true;
        ++m_changes;
    }

    Version Take() { return {this, m_name, m_path, m_contents, m_isDamaged, m_isKeptDamaged, m_changes}; }
    /// A version taken before the last commit was heard of: what that set aside is not set aside again.
    void Refresh(Version& version) const {
        version.isDamaged = version.isDamaged && m_isDamaged;
        version.isKeptDamaged = version.isKeptDamaged && m_isKeptDamaged;
    }
    /// After a commit of `version`, whether or not it went through: what it set aside stays set aside.
    void Return(const Version& version, bool isCommitted) {
        m_isDamaged = version.isDamaged;
        m_isKeptDamaged = version.isKeptDamaged;
        if (!isCommitted) return;
        m_isFailing = false;
        if (m_changes == version.change) m_isPending = false;
    }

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
        } catch (const std::system_error&) {
            throw;
        } catch (const std::runtime_error& error) {
            Log::Warning("{} cannot be read: {}", version.string(), error.what());
            return false;
        }
    }

    /// Throws a std::system_error when the disk fails it.
    bool ReadVersion(const fs::path& version, const Reader& reader, bool& isDamaged) {
        m_contents.reset();
        isDamaged = !Accepts(version, [&] {
            if (!m_files->Exists(version)) return;
            std::string contents = ReadAgainAndAgain(*m_files, version);
            if (reader) reader(contents);
            m_contents = std::move(contents);
        });
        return m_contents.has_value();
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
    bool m_isStuck = false;  ///< the disk failed to read it
    unsigned m_changes = 0;
};

/// The steps of a commit that concern one file, in order. Each touches the disk alone, and not the file.
void SetAside(FileSystem& files, const fs::path& path, const fs::path& version, bool& isDamaged) {
    if (isDamaged && files.Exists(version)) SetAside(files, path, version);
    isDamaged = false;
}

void SetAsideDamaged(FileSystem& files, Version& version) {
    SetAside(files, version.path, version.path, version.isDamaged);
    SetAside(files, version.path, Kept(version.path), version.isKeptDamaged);
}

/// Writes and flushes a draft. A folder in its place, which the tidy-up at launch could not remove, is set aside.
void WriteFlushed(FileSystem& files, const fs::path& draft, const std::string& contents) {
    try {
        files.Write(draft, contents);
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::directory_not_empty && error.code() != std::errc::is_a_directory) throw;
        SetAside(files, draft, draft);
        files.Write(draft, contents);
    }
    files.Flush(draft);
}

void WriteDraft(FileSystem& files, const Version& version) {
    if (!version.contents) return;
    if (files.Exists(Spare(version.path)) && !files.Exists(Draft(version.path)))
        files.Rename(Spare(version.path), Draft(version.path));
    WriteFlushed(files, Draft(version.path), *version.contents);
}

/// Carries out one task at a time on a thread of its own.
class Writer {
public:
    Writer() : m_thread([this](std::stop_token stop) { Serve(stop); }) {}
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer() { Wait(); }

    /// Only once the last is done.
    void Start(std::function<void()> task) {
        {
            const std::scoped_lock lock(m_mutex);
            m_task = std::move(task);
        }
        m_wake.notify_one();
    }
    bool IsIdle() {
        const std::scoped_lock lock(m_mutex);
        return !m_task;
    }
    void Wait() {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [&] { return !m_task; });
    }

private:
    void Serve(std::stop_token stop) {
        std::unique_lock lock(m_mutex);
        while (m_wake.wait(lock, stop, [&] { return bool(m_task); })) {
            lock.unlock();
            m_task();
            lock.lock();
            m_task = nullptr;
            m_done.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::condition_variable m_done;
    std::function<void()> m_task;  ///< none while idle
    std::jthread m_thread;
};

/// A commit, from the moment it takes its files until the main thread hears how it went.
struct Commitment {
    std::vector<Version> versions;
    fs::path root;
    std::optional<std::error_code> failure;
    std::exception_ptr error;  ///< anything else that went wrong, thrown again on the main thread
};

struct Folder : System {
    ~Folder() override {
        try {
            Finish();
            if (held) {
                for (Version& version : *held) version.file->Refresh(version);
                CommitVersions(*std::exchange(held, std::nullopt));
            }
        } catch (...) {
            Log::Error("the last save could not be made");
        }
    }

    fs::path Root() const { return Runtime::Current().Options().saveDir; }

    File& Get(std::string_view name) {
        if (!isRecovered) TryToRecover();
        if (const auto known = files.find(name); known != files.end()) return known->second;
        if (!IsPlainName(name)) throw std::invalid_argument(fmt::format("\"{}\" is not the name of a save file", name));
        return files.try_emplace(std::string(name), fileSystem, std::string(name), Root() / name).first->second;
    }

    /// Carries out a list that a commit left behind, then removes the drafts. A list that is not a regular file is
    /// set aside. A draft that cannot be removed, such as a folder with files in it, is left as it is, and named in
    /// the log; a commit that needs its name sets it aside. Throws a std::system_error.
    void Recover() {
        const fs::path journal = Root() / kJournal;
        if (fileSystem->Exists(journal)) {
            std::optional<std::string> text;
            try {
                text = ReadAgainAndAgain(*fileSystem, journal);
            } catch (const NotAFileError& error) {
                Log::Warning("{} cannot be read: {}; it is set aside", journal.string(), error.what());
                SetAside(*fileSystem, journal, journal);
            }
            if (std::optional<Journal> left = text ? ParseJournal(*text) : std::nullopt) {
                Log::Info("{} names a save that was under way when the game stopped: it is completed",
                          journal.string());
                leftJournal = std::move(left);
                FinishJournal();
            } else if (text) {
                Log::Warning("{} is unfinished, and is dropped", journal.string());
                fileSystem->Remove(journal);
            }
        }
        for (const fs::path& file : fileSystem->List(Root())) {
            if (file.extension() != kDraft) continue;
            const bool isFile = fileSystem->IsFile(file);
            try {
                fileSystem->Remove(file);
                if (!isFile) Log::Warning("{} is not a regular file: it is removed", file.string());
            } catch (const std::system_error& error) {
                Log::Warning("{} cannot be removed: {}; it is left as it is", file.string(), error.code().message());
            }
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

    void FinishJournal(const fs::path& root) {
        for (const auto& [name, isReplaced] : *leftJournal) Install(*fileSystem, root / name, isReplaced);
        fileSystem->SyncFolder(root);
        fileSystem->Remove(root / kJournal);
        fileSystem->SyncFolder(root);
        leftJournal.reset();
    }
    void FinishJournal() { FinishJournal(Root()); }

    void WriteJournal(const std::vector<Version>& commit, const fs::path& root) {
        Journal journal;
        for (const Version& version : commit) journal.emplace_back(version.name, version.contents.has_value());
        const fs::path path = root / kJournal;
        WriteFlushed(*fileSystem, Draft(path), Dump(journal));
        fileSystem->Rename(Draft(path), path);
        leftJournal = std::move(journal);
        fileSystem->SyncFolder(root);
    }

    /// The steps on the disk, on whichever thread. Until they are done, nothing else touches the disk, the list
    /// left behind or the versions.
    void CarryOut(Commitment& commitment) {
        std::vector<Version>& commit = commitment.versions;
        const fs::path& root = commitment.root;
        try {
            if (leftJournal) FinishJournal(root);
            for (Version& version : commit) SetAsideDamaged(*fileSystem, version);
            for (const Version& version : commit) WriteDraft(*fileSystem, version);
            if (commit.size() > 1) {
                // A disk may keep the list's name and lose a draft's, unless the drafts' names are synced first.
                fileSystem->SyncFolder(root);
                WriteJournal(commit, root);
                FinishJournal(root);
            } else if (!commit.empty()) {
                Install(*fileSystem, commit.front().path, commit.front().contents.has_value());
                fileSystem->SyncFolder(root);
            }
        } catch (const std::system_error& error) {
            commitment.failure = error.code();
        } catch (...) {
            commitment.error = std::current_exception();
        }
    }

    /// Tells the files how the commit under way went, once it is done.
    void Finish() {
        if (!underWay) return;
        if (writer) writer->Wait();
        Commitment commitment = std::move(*underWay);
        underWay.reset();
        const bool isCommitted = !commitment.failure && !commitment.error;
        std::string names;
        for (const Version& version : commitment.versions) {
            version.file->Return(version, isCommitted);
            if (!isCommitted && !version.file->MarkFailing())
                names += (names.empty() ? "" : ", ") + version.path.string();
        }
        if (commitment.error) std::rethrow_exception(commitment.error);
        if (!names.empty()) Log::Error("{} could not be saved: {}", names, commitment.failure->message());
    }

    /// All of `candidates` that the disk is behind, as one. Beside the main thread when asked and there is a
    /// writer for it.
    void Commit(const std::vector<File*>& candidates, bool isBeside = false) {
        Finish();
        CommitVersions(Pending(candidates), isBeside);
    }

    static std::vector<Version> Pending(const std::vector<File*>& candidates) {
        std::vector<Version> versions;
        for (File* file : candidates) {
            if (file->IsPending()) versions.push_back(file->Take());
        }
        return versions;
    }

    /// Once the commit under way is done.
    void CommitVersions(std::vector<Version> versions, bool isBeside = false) {
        if (versions.empty() && isRecovered && !leftJournal) return;
        Commitment commitment{std::move(versions), Root(), {}, {}};
        if (!isRecovered) {
            try {
                Recover();
            } catch (const std::system_error& error) {
                commitment.failure = error.code();
            }
        }
        underWay = std::move(commitment);
        if (!underWay->failure && isBeside && writer) {
            writer->Start([this] { CarryOut(*underWay); });
            return;
        }
        if (!underWay->failure) CarryOut(*underWay);
        Finish();
    }

    std::vector<File*> All() {
        std::vector<File*> all;
        for (auto& [name, file] : files) all.push_back(&file);
        return all;
    }

    void CommitAll(bool isBeside = false) {
        if (batchDepth > 0) return;
        held.reset();
        Commit(All(), isBeside);
    }

    /// Each frame is a batch of its own, and the one commit that may go beside the main thread. While one is still
    /// under way, a frame leaves its changes to the commit of a later one, which takes them along whole.
    void Step(Phase phase) override {
        if (phase == Phase::Input && !isFrameOpen) {
            if (underWay && (!writer || writer->IsIdle())) Finish();
            isFrameOpen = true;
            ++batchDepth;
        } else if (phase == Phase::Destruction && isFrameOpen) {
            isFrameOpen = false;
            if (--batchDepth > 0) return;
            if (underWay && writer && !writer->IsIdle()) {
                held = Pending(All());
                return;
            }
            CommitAll(true);
        }
    }

    void OnSuspend() override {
        CommitAll();
        Finish();
    }

    std::unique_ptr<FileSystem> fileSystem = std::make_unique<FileSystem>();
    std::map<std::string, File, std::less<>> files;
    Lifetime blocker;
    int batchDepth = 0;
    bool isFrameOpen = false;
    bool isRecovered = false;
    bool isRecoveryFailing = false;
    std::optional<Journal> leftJournal;  ///< on the disk, and not yet carried out
    std::optional<Commitment> underWay;  ///< until the main thread hears how it went
    /// What was left to a later commit by the frames that ended while one was under way, as they left it: the end of
    /// the run saves it, even when it comes in the middle of a frame, whose own changes are not saved.
    std::optional<std::vector<Version>> held;
    std::unique_ptr<Writer> writer;  ///< last, so that it stops first
};

}  // namespace

bool Exists(std::string_view name) {
    Folder& folder = GetSystem<Folder>();
    File& file = folder.Get(name);
    if (!file.IsKnown()) folder.Finish();
    return file.Exists();
}

bool Read(std::string_view name, const Reader& reader) {
    Folder& folder = GetSystem<Folder>();
    File& file = folder.Get(name);
    if (!file.IsInMemory()) folder.Finish();
    const bool wasKnown = file.IsKnown();
    const bool found = file.Read(reader);
    // Setting a damaged version aside changes nothing that the game reads, so it need not wait for a batch.
    if (!wasKnown) folder.Commit({&file});
    return found;
}

std::optional<std::string> ReadKept(std::string_view name) {
    Folder& folder = GetSystem<Folder>();
    folder.Get(name);
    folder.Finish();
    const fs::path kept = Runtime::Current().Options().saveDir / (std::string(name) + ".bak");
    try {
        if (folder.fileSystem->Exists(kept)) return ReadAgainAndAgain(*folder.fileSystem, kept);
    } catch (const std::system_error& error) {
        Log::Warning("{} cannot be read: {}", kept.string(), error.code().message());
    } catch (const NotAFileError& error) {
        Log::Warning("{} cannot be read: {}", kept.string(), error.what());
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
    Folder& folder = GetSystem<Folder>();
    folder.Finish();
    folder.fileSystem = std::move(files);
}

void CommitFramesBeside() {
    Folder& folder = GetSystem<Folder>();
    if (!folder.writer) folder.writer = std::make_unique<Writer>();
}

}  // namespace Engine::SaveFolder
