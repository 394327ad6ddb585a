/*
 * Holds the preferences as one JSON object in memory, which Store fills from the save folder as it
 * is constructed. Getters look a key up there; setters and DeleteKey change it there and raise a
 * flag. Save hands the whole object to SaveFolder when the flag is up, and a suspend does the
 * same. While writes are blocked, changes are dropped, not postponed.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Json.h"
#include "engine/core/System.h"
#include "engine/storage/SaveFolder.h"

namespace Engine::Preferences {
namespace {

constexpr std::string_view kFile = "preferences.json";

// Static within the function, so that a judge can be handed over during another file's static
// initialisation.
Judge& TheJudge() {
    static Judge judge = nullptr;
    return judge;
}

struct Store : System {
    Store() {
        SaveFolder::Read(kFile, [this](const std::string& text) {
            Json read = Json::Parse(text).AsObject();
            if (const Judge judge = TheJudge()) judge(read);
            // Comes last: a text that does not parse, or that the judge refuses, throws before
            // this and leaves the entries untouched.
            entries = std::move(read);
        });
        try {
            if (const std::optional<std::string> text = SaveFolder::ReadKept(kFile))
                kept = Json::Parse(*text).AsObject();
        } catch (const JsonError&) {
            // Then no entry is sound there either.
        }
    }

    void OnSuspend() override { Save(); }

    Json entries = Json::Members();
    Json kept = Json::Members();  ///< as the kept version was at launch
    bool isChanged = false;
};

const Json* Find(std::string_view key) {
    return GetSystem<Store>().entries.Find(key);
}

// `as` is the Json accessor for T; its JsonError on a value of another kind turns into the
// fallback here.
template <class T, class Accessor>
T Get(std::string_view key, T fallback, Accessor as) {
    const Json* value = Find(key);
    try {
        return value ? (value->*as)() : fallback;
    } catch (const JsonError&) {
        return fallback;
    }
}

void Set(std::string_view key, Json value) {
    const Json* old = Find(key);
    // Setting 5 over a stored 5 ends here, so that the next Save has nothing to write.
    if (SaveFolder::AreWritesBlocked() || (old && *old == value)) return;
    Store& store = GetSystem<Store>();
    store.entries.Set(key, std::move(value));
    store.isChanged = true;
}

}  // namespace

void JudgeFileWith(Judge judge) {
    TheJudge() = judge;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback), &Json::AsText);
}

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback, &Json::AsInt);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback, &Json::AsFloat);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, double(value));
}

std::optional<std::string> GetKeptString(std::string_view key) {
    const Json* value = GetSystem<Store>().kept.Find(key);
    if (!value || !value->IsText()) return std::nullopt;
    return value->AsText();
}

bool HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

void DeleteKey(std::string_view key) {
    if (SaveFolder::AreWritesBlocked() || !HasKey(key)) return;
    Store& store = GetSystem<Store>();
    store.entries.Erase(key);
    store.isChanged = true;
}

void Save() {
    Store& store = GetSystem<Store>();
    // Even with nothing new to hand over, files that an earlier commit failed to save get another
    // try.
    if (!store.isChanged || SaveFolder::AreWritesBlocked()) return SaveFolder::RetryFailedWrites();
    SaveFolder::Write(kFile, store.entries.Dump(1));
    // Lowered only after Write returns: if it throws, the next Save hands the entries over again.
    store.isChanged = false;
}

}  // namespace Engine::Preferences
