/*
 * Reads an image of the save folder through the game's own SaveFolder and turns it into sorted
 * text that can be compared. ReadSaves puts the image on a MemoryDisk, works out which records its
 * files stand for, and reads each of them; ReadingOf picks the parser, while the preferences are
 * deciphered and sifted entry by entry. The image is moved into the disk and back out, so that
 * changes made by the reading show in it. Differences then walks two such states side by side.
 */
#include "playtest/sweep/SavedState.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Record.h"
#include "engine/storage/SaveFolder.h"
#include "foundation/data/Define.h"
#include "foundation/storage/EncryptedPreferences.h"
#include "foundation/storage/SaveRecords.h"

using namespace Engine;

namespace Playtest {
namespace {

constexpr std::string_view kPreferences = "preferences.json";
constexpr std::string_view kRecordEnd = ".json";

/// Parses a record as its owner does, and gives it back in one form.
using Reading = std::string (*)(const std::string& text);

// Goes through the type and back, so that two texts which read as the same T compare equal. What
// the parsing throws goes on to SaveFolder::Read, which called it.
template <class T>
std::string Typed(const std::string& text) {
    return Record::ToJson(Record::FromJson<T>(Json::Parse(text))).Dump();
}

// `name` must end in ".json", as RecordOf sees to, since the ending is cut off unchecked. Digits
// before it go too: "peninfo12.json" is read as "peninfo". An unknown record is parsed as plain
// JSON.
Reading ReadingOf(std::string_view name) {
    static const std::map<std::string, Reading, std::less<>> kinds = {
        {"workerinfo", Typed<std::vector<Game::WorkerInfo>>},
        {"workerunlockinfo", Typed<std::vector<Game::WorkerUnlockInfo>>},
        {"peninfo", Typed<std::vector<PenInfo>>},
        {"unlockinfo", Typed<UnlockInfo>},
        {"triggersavedata", Typed<TriggerSaveData>},
        {"marketinginfo", Typed<std::vector<MarketingInfo>>},
        {"playerinfo", Typed<Define::PlayerInfo>},
        {"boostinfo", Typed<std::vector<Game::BoostInfo>>},
        {"starpass", Typed<Game::StarPassInfo>},
        {"setting", Typed<Game::Setting>},
    };
    std::string_view key = name.substr(0, name.size() - kRecordEnd.size());
    while (!key.empty() && std::isdigit(static_cast<unsigned char>(key.back()))) key.remove_suffix(1);
    const auto kind = kinds.find(key);
    return kind == kinds.end() ? +[](const std::string& text) { return Json::Parse(text).Dump(); } : kind->second;
}

/// The records that a file of the folder may stand for: itself, or the one it keeps or stands in for.
std::string RecordOf(std::string name) {
    for (const std::string_view mark : {".bak", ".tmp", ".damaged-"}) {
        if (const std::size_t at = name.find(mark); at != name.npos) name.resize(at);
    }
    return name.ends_with(kRecordEnd) ? name : std::string();
}

/// The currencies, and what is bought or earned once. The rest (where the keeper stood, the counters of
/// launches and hints, the timed event, the language) may lag behind a frame without loss to anyone.
bool IsProgress(std::string_view preference) {
    constexpr std::string_view kWhole[] = {"diamond", "AllStageClear", "PoopCleanTutorialComplete",
                                           "TrashCleanTutorialComplete"};
    // These match by their start, so "money" takes in every name that begins with it, while
    // "diamond" above has to match whole.
    constexpr std::string_view kStarts[] = {"money", "StageClear_", "PackageBought_", "unlock_"};
    return std::ranges::find(kWhole, preference) != std::end(kWhole) ||
           std::ranges::any_of(kStarts, [&](std::string_view start) { return preference.starts_with(start); });
}

std::string Deciphered(const std::string& text) {
    // Text that does not decipher is taken as it stands, so plain entries are read too.
    return EncryptedPreferences::DecryptString(text).value_or(text);
}

}  // namespace

SavedState ReadSaves(DiskImage& image, std::vector<std::string>& warnings) {
    auto disk = std::make_shared<MemoryDisk>();
    disk->root = "/saves";
    disk->image = std::move(image);
    SavedState state;
    {
        Runtime runtime({.assetsDir = DefaultAssetsDir(), .saveDir = disk->root});
        const Log::Sink previous = Log::SetSink([&](Log::Level level, std::string_view line) {
            if (level != Log::Level::Info) warnings.emplace_back(line);
        });
        // Has to come before the first Read, which would otherwise not go to this disk.
        SaveFolder::UseFileSystem(std::make_unique<MemoryFileSystem>(disk));

        // The names are gathered first, because a reading may change the disk's image, and the map
        // must not change while it is walked.
        std::vector<std::string> records;
        for (const auto& [file, contents] : disk->image) {
            if (std::string name = RecordOf(file); !name.empty()) records.push_back(std::move(name));
        }
        // The map is in order, so a record's files normally stand together, "a.json" before
        // "a.json.bak", and dropping equal neighbours leaves one reading for them.
        records.erase(std::unique(records.begin(), records.end()), records.end());
        for (const std::string& name : records) {
            if (name == kPreferences) {
                SaveFolder::Read(name, [&](const std::string& text) {
                    const Json entries = Json::Parse(text);
                    for (const auto& [key, value] : entries.AsObject()) {
                        const std::string entry = Deciphered(key);
                        if (!IsProgress(entry)) continue;
                        std::string deciphered = value.IsText() ? Deciphered(value.AsText()) : value.Dump();
                        // A wallet that was never saved opens at 0.
                        const bool isEmptyWallet =
                            (entry == "diamond" || entry.starts_with("money")) && deciphered == "0";
                        // The prefix keeps a preference apart from a record of the same name.
                        if (!isEmptyWallet) state["preference " + entry] = std::move(deciphered);
                    }
                });
            } else {
                const Reading reading = ReadingOf(name);
                // The reading runs before the entry is made, so one that throws leaves no empty
                // entry behind.
                SaveFolder::Read(name, [&](const std::string& text) { state[name] = reading(text); });
            }
        }
        // The sink refers to `warnings`, and must not outlive this call.
        Log::SetSink(previous);
    }
    // Taken only after the runtime has ended, so that anything its end wrote is included.
    image = std::move(disk->image);
    return state;
}

std::vector<std::string> Differences(const SavedState& found, const SavedState& expected) {
    std::vector<std::string> lines;
    const auto show = [](const SavedState& state, const std::string& name) {
        const auto entry = state.find(name);
        return entry == state.end() ? std::string("missing") : entry->second;
    };
    for (auto one = found.begin(), two = expected.begin(); one != found.end() || two != expected.end();) {
        // Takes the smaller name of the two maps: {a, c} against {b, c} goes a, b, c. The tests
        // for the end come first, as neither iterator may be read there.
        const bool takeOne = two == expected.end() || (one != found.end() && one->first <= two->first);
        const std::string& name = takeOne ? one->first : two->first;
        if (show(found, name) != show(expected, name)) {
            lines.push_back(fmt::format("{}: {} / {}", name, show(found, name), show(expected, name)));
        }
        // A name in both maps moves both on. `name` refers to the map's entry, not to the
        // iterator, and so stays valid.
        if (one != found.end() && one->first == name) ++one;
        if (two != expected.end() && two->first == name) ++two;
    }
    return lines;
}

}  // namespace Playtest
