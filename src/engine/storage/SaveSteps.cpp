#include "engine/storage/SaveSteps.h"

#include <system_error>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/SaveNames.h"

namespace fs = std::filesystem;

namespace Engine::SaveSteps {

using namespace SaveNames;

std::string ReadAgainAndAgain(FileSystem& files, const fs::path& file) {
    for (int attempt = 1;; ++attempt) {
        try {
            return files.Read(file);
        } catch (const std::system_error&) {
            if (attempt == kReadAttempts) throw;
        }
    }
}

fs::path SetAside(FileSystem& files, const fs::path& path, const fs::path& entry) {
    int number = 1;
    while (files.Exists(Damaged(path, number))) ++number;
    files.Rename(entry, Damaged(path, number));
    return Damaged(path, number);
}

void Clear(FileSystem& files, const fs::path& path, const fs::path& entry) {
    try {
        files.Remove(entry);
    } catch (const std::system_error& error) {
        const fs::path place = SetAside(files, path, entry);
        Log::Warning("{} cannot be removed: {}; it is set aside as {}", entry.string(), error.code().message(),
                     place.filename().string());
    }
}

namespace {

/// For an entry that the commit found in a version's place, and that no read has set aside.
void SetAsideForeign(FileSystem& files, const fs::path& path, const fs::path& entry) {
    const fs::path place = SetAside(files, path, entry);
    Log::Warning("{} is not a regular file: it is set aside as {}", entry.string(), place.filename().string());
}

}  // namespace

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

void Install(FileSystem& files, const fs::path& path, bool isReplaced) {
    if (!isReplaced) {
        // The kept version goes first, and is synced, since a disk may keep changes in another order: left behind
        // alone, it would bring back an older state.
        if (files.Exists(Kept(path))) {
            Clear(files, path, Kept(path));
            files.SyncFolder(path.parent_path());
        }
        Clear(files, path, path);
        Clear(files, path, Spare(path));
        return;
    }
    if (!files.IsFile(Draft(path))) return;
    if (files.IsFile(path)) {
        if (files.IsFile(Kept(path))) {
            // A spare left by an install that failed may be another name of the kept version, over which a rename
            // would do nothing.
            if (files.Exists(Spare(path))) Clear(files, path, Spare(path));
            files.Rename(Kept(path), Spare(path));
        } else if (files.Exists(Kept(path))) {
            SetAsideForeign(files, path, Kept(path));
        }
        files.Duplicate(path, Kept(path));
    } else if (files.Exists(path)) {
        SetAsideForeign(files, path, path);
    }
    files.Rename(Draft(path), path);
}

std::string Dump(const Journal& journal) {
    Json::Array replaced, deleted;
    for (const auto& [name, isReplaced] : journal) (isReplaced ? replaced : deleted).emplace_back(name);
    return Json(Json::Members{{"replace", std::move(replaced)}, {"delete", std::move(deleted)}}).Dump();
}

std::optional<Journal> ParseJournal(const std::string& text) {
    try {
        const Json root = Json::Parse(text);
        Journal journal;
        for (const bool isReplaced : {true, false}) {
            for (const Json& name : root.At(isReplaced ? "replace" : "delete").AsArray()) {
                if (!IsPlain(name.AsText())) return std::nullopt;
                journal.emplace_back(name.AsText(), isReplaced);
            }
        }
        return journal;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace Engine::SaveSteps
