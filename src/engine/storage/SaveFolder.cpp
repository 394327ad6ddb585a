#include "engine/storage/SaveFolder.h"

#include <cerrno>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveNames.h"
#include "engine/storage/SaveSteps.h"
#include "engine/storage/SaveThread.h"
#include "engine/storage/SavedFile.h"

namespace fs = std::filesystem;

namespace Engine::SaveFolder {
namespace {

using namespace SaveNames;
using namespace SaveSteps;

/// A commit, from the moment it takes its files until the main thread hears how it went.
struct Commitment {
    std::vector<Version> versions;
    fs::path root;
    std::exception_ptr error;  ///< anything else that went wrong, thrown again on the main thread
};

/// Whether the failure is the disk's as a whole, such as a full one, rather than the step's own.
bool IsTheDisks(const std::error_code& failure) {
    for (const std::errc disk : {std::errc::no_space_on_device, std::errc::io_error, std::errc::read_only_file_system,
                                 std::errc::too_many_files_open, std::errc::not_enough_memory}) {
        if (failure == disk) return true;
    }
    return failure.value() == EDQUOT;
}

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

    SavedFile& Get(std::string_view name) {
        if (!isRecovered) TryToRecover();
        if (const auto known = files.find(name); known != files.end()) return known->second;
        if (!IsPlain(name)) throw std::invalid_argument(fmt::format("\"{}\" is not the name of a save file", name));
        return files.try_emplace(std::string(name), fileSystem, std::string(name), Root() / name).first->second;
    }

    /// Logs a line once in the run, however often what it says comes about. From any thread.
    void SayOnce(Log::Level level, const std::string& line) {
        {
            const std::scoped_lock lock(saidLock);
            if (!said.insert(line).second) return;
        }
        level == Log::Level::Error ? Log::Error("{}", line) : Log::Warning("{}", line);
    }

    /// Carries out a list that a commit left behind, then removes the drafts. A list that is not one of this game's,
    /// or one of whose steps cannot be carried out, is set aside. A draft that cannot be removed, such as a folder
    /// with files in it, is left as it is, and named in the log; a commit that needs its name sets it aside. Throws a
    /// std::system_error when the folder cannot be tidied, and is tried again at the next commit.
    void Recover() {
        if (const fs::path journal = Root() / kJournal; fileSystem->Exists(journal)) RecoverJournal(journal);
        for (const fs::path& file : fileSystem->List(Root())) {
            if (file.extension() != kDraft) continue;
            const bool isFile = fileSystem->IsFile(file);
            try {
                fileSystem->Remove(file);
                if (!isFile) Log::Warning("{} is not a regular file: it is removed", file.string());
            } catch (const std::system_error& error) {
                SayOnce(Log::Level::Warning, fmt::format("{} cannot be removed: {}; it is left as it is", file.string(),
                                                         error.code().message()));
            }
        }
        isRecovered = true;
    }

    void RecoverJournal(const fs::path& journal) {
        std::optional<Journal> left;
        std::string refusal = "it is not a list of this game's saves";
        try {
            left = ParseJournal(ReadAgainAndAgain(*fileSystem, journal));
        } catch (const ForeignEntryError& error) {
            refusal = error.what();
        }
        if (left) {
            leftJournal = std::move(left);
            try {
                FinishJournal(Root());
                Log::Info("{} names a save that was under way when the game stopped: it is completed",
                          journal.string());
                return;
            } catch (const std::system_error& error) {
                leftJournal.reset();
                // Tried again at the next commit while the disk as a whole fails.
                if (IsTheDisks(error.code())) throw;
                refusal = fmt::format(
                    "it names a save that was under way when the game stopped, which cannot be "
                    "completed: {}",
                    error.code().message());
            }
        }
        SayOnce(Log::Level::Warning,
                fmt::format("{} cannot be carried out: {}; it is set aside", journal.string(), refusal));
        SetAside(*fileSystem, journal, journal);
    }

    /// How the folder's tidy-up failed, if it did.
    std::optional<std::error_code> TryToRecover() {
        try {
            Recover();
            return std::nullopt;
        } catch (const std::system_error& error) {
            SayOnce(Log::Level::Error,
                    fmt::format("{} could not be tidied: {}", Root().string(), error.code().message()));
            return error.code();
        }
    }

    /// Puts the files of the list in place. Throws a std::system_error, with `failed` the name of the file whose step
    /// failed, or empty when it was the folder's.
    void FinishJournal(const fs::path& root, std::string* failed = nullptr) {
        for (const auto& [name, isReplaced] : *leftJournal) {
            if (failed) *failed = name;
            Install(*fileSystem, root / name, isReplaced);
        }
        if (failed) failed->clear();
        fileSystem->SyncFolder(root);
        DropJournal(root);
    }

    /// Removes this run's list from the disk, carried out or not, before any draft that it names is written again.
    void DropJournal(const fs::path& root) {
        fileSystem->Remove(root / kJournal);
        fileSystem->SyncFolder(root);
        leftJournal.reset();
    }

    /// A list of this run that failed is carried out before anything else, and when it fails once more it is dropped:
    /// the files that it names are still to be saved, and go in again with this commit, whole, all but the one whose
    /// step failed.
    void CompleteLeftJournal(const fs::path& root) {
        if (!leftJournal) return;
        try {
            FinishJournal(root);
        } catch (const std::system_error&) {
            DropJournal(root);
        }
    }

    void WriteJournal(const std::vector<Version*>& commit, const fs::path& root) {
        Journal journal;
        for (const Version* version : commit) journal.emplace_back(version->name, version->contents.has_value());
        const fs::path path = root / kJournal;
        WriteFlushed(*fileSystem, Draft(path), Dump(journal));
        fileSystem->Rename(Draft(path), path);
        leftJournal = std::move(journal);
        fileSystem->SyncFolder(root);
    }

    /// The steps on the disk, on whichever thread. Until they are done, nothing else touches the disk, the list
    /// left behind or the versions. The files whose last commit failed at a step of their own go in after the rest,
    /// each on its own, so that none of them keeps the others from the disk.
    void CarryOut(Commitment& commitment) {
        std::vector<Version*> together;
        for (Version& version : commitment.versions) {
            if (!version.isAlone) together.push_back(&version);
        }
        try {
            CarryOut(together, commitment.root);
            for (Version& version : commitment.versions) {
                if (version.isAlone) CarryOut({&version}, commitment.root);
            }
        } catch (...) {
            commitment.error = std::current_exception();
        }
    }

    /// One commit of the versions, all of them or none; a failure is noted in each.
    void CarryOut(const std::vector<Version*>& commit, const fs::path& root) {
        Version* step = nullptr;  // whose step is under way
        try {
            CompleteLeftJournal(root);
            for (Version* version : commit) (step = version)->SetAsideDamaged(*fileSystem);
            for (Version* version : commit) (step = version)->WriteDraft(*fileSystem);
            step = nullptr;
            if (commit.size() > 1) {
                // A disk may keep the list's name and lose a draft's, unless the drafts' names are synced first.
                fileSystem->SyncFolder(root);
                WriteJournal(commit, root);
                std::string failed;
                try {
                    FinishJournal(root, &failed);
                } catch (const std::system_error&) {
                    // The list stays, and is tried once more before the next commit.
                    for (Version* version : commit) {
                        if (version->name == failed) step = version;
                    }
                    throw;
                }
            } else if (!commit.empty()) {
                step = commit.front();
                Install(*fileSystem, step->path, step->contents.has_value());
                step = nullptr;
                fileSystem->SyncFolder(root);
            }
        } catch (const std::system_error& error) {
            for (Version* version : commit) version->failure = error.code();
            if (step) step->isAtFault = true;
        }
    }

    /// Tells the files how the commit under way went, once it is done.
    void Finish() {
        if (!underWay) return;
        if (writer) writer->Wait();
        Commitment commitment = std::move(*underWay);
        underWay.reset();
        std::map<std::string, std::string> failed;  // the names that failed, by what failed them
        for (const Version& version : commitment.versions) {
            version.file->Return(version);
            if (!version.failure || commitment.error || version.file->MarkFailing()) continue;
            std::string& names = failed[version.failure->message()];
            names += (names.empty() ? "" : ", ") + version.path.string();
        }
        if (commitment.error) std::rethrow_exception(commitment.error);
        if (failed.empty()) return;
        if (fileSystem->IsRemoved(commitment.root)) {
            SayOnce(Log::Level::Error,
                    fmt::format("{} was removed while the game ran: nothing more is saved", commitment.root.string()));
            return;
        }
        for (const auto& [failure, names] : failed) Log::Error("{} could not be saved: {}", names, failure);
    }

    /// All of `candidates` that the disk is behind, as one. Beside the main thread when asked and there is a
    /// writer for it.
    void Commit(const std::vector<SavedFile*>& candidates, bool isBeside = false) {
        Finish();
        CommitVersions(Pending(candidates), isBeside);
    }

    static std::vector<Version> Pending(const std::vector<SavedFile*>& candidates) {
        std::vector<Version> versions;
        for (SavedFile* file : candidates) {
            if (file->IsPending()) versions.push_back(file->Take());
        }
        return versions;
    }

    /// Once the commit under way is done.
    void CommitVersions(std::vector<Version> versions, bool isBeside = false) {
        if (versions.empty() && isRecovered && !leftJournal) return;
        if (!isRecovered) {
            if (const std::optional<std::error_code> failure = TryToRecover()) {
                for (Version& version : versions) version.failure = failure;
            }
        }
        underWay = Commitment{std::move(versions), Root(), {}};
        if (!isRecovered) return Finish();
        if (isBeside && writer) return writer->Start([this] { CarryOut(*underWay); });
        CarryOut(*underWay);
        Finish();
    }

    std::vector<SavedFile*> All() {
        std::vector<SavedFile*> all;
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
    std::map<std::string, SavedFile, std::less<>> files;
    Lifetime blocker;
    int batchDepth = 0;
    bool isFrameOpen = false;
    bool isRecovered = false;
    std::optional<Journal> leftJournal;  ///< on the disk, and not yet carried out
    std::optional<Commitment> underWay;  ///< until the main thread hears how it went
    /// What was left to a later commit by the frames that ended while one was under way, as they left it: the end of
    /// the run saves it, even when it comes in the middle of a frame, whose own changes are not saved.
    std::optional<std::vector<Version>> held;
    std::mutex saidLock;
    std::set<std::string> said;          ///< the lines said once
    std::unique_ptr<SaveThread> writer;  ///< last, so that it stops first
};

}  // namespace

bool Exists(std::string_view name) {
    Folder& folder = GetSystem<Folder>();
    SavedFile& file = folder.Get(name);
    if (!file.IsKnown()) folder.Finish();
    return file.Exists();
}

bool Read(std::string_view name, const Reader& reader) {
    Folder& folder = GetSystem<Folder>();
    SavedFile& file = folder.Get(name);
    if (!file.IsInMemory()) folder.Finish();
    const bool wasKnown = file.IsKnown();
    const bool found = file.Read(reader);
    // Setting a damaged version aside changes nothing that the game reads, so it need not wait for a batch.
    if (!wasKnown) folder.Commit({&file});
    return found;
}

bool IsKeptStandingIn(std::string_view name) {
    return GetSystem<Folder>().Get(name).IsKeptStandingIn();
}

std::optional<std::string> ReadKept(std::string_view name) {
    Folder& folder = GetSystem<Folder>();
    folder.Get(name);
    folder.Finish();
    const fs::path kept = Kept(folder.Root() / name);
    try {
        if (folder.fileSystem->Exists(kept)) return ReadAgainAndAgain(*folder.fileSystem, kept);
    } catch (const std::system_error& error) {
        Log::Warning("{} cannot be read: {}", kept.string(), error.code().message());
    } catch (const ForeignEntryError& error) {
        Log::Warning("{} cannot be read: {}", kept.string(), error.what());
    }
    return std::nullopt;
}

void Write(std::string_view name, std::string contents, const Reader& reader) {
    if (AreWritesBlocked()) return;
    Folder& folder = GetSystem<Folder>();
    SavedFile& file = folder.Get(name);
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
    if (!folder.writer) folder.writer = std::make_unique<SaveThread>();
}

}  // namespace Engine::SaveFolder
