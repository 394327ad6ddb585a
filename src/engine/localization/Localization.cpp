/*
 * Looks up terms in the current language, then in English, and otherwise hands back the term
 * itself. The Translator system holds the current language and reads each language's file on first
 * need, keeping the result for later lookups. Languages are told apart by their address in the
 * constant table, so pointers to them serve as map keys and stay valid throughout.
 */
#include "engine/localization/Localization.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/System.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Preferences.h"

namespace Engine::Localization {
namespace {

constexpr const char* kPreferenceKey = "Language";

// A name is at once the saved preference and the file's name. Rename an entry and an old saved
// choice is no longer found, so the system's language is taken instead.
constexpr auto kLanguages = std::to_array<Language>({
    {"English", "en"},
    {"Korean", "ko"},
    {"Japanese", "ja"},
    {"Spanish", "es"},
    {"Latin Spanish [es-US]", "es-US"},
    {"Portuguese (Portugal)", "pt"},
    {"Portuguese (Brazil)", "pt-BR"},
    {"Thai", "th"},
    {"Indonesian", "id"},
    {"Vietnamese", "vi"},
    {"Malay", "ms"},
    {"Hindi", "hi"},
    {"Arabic", "ar", true},
    {"Chinese (Simplified)", "zh-CN"},
    {"Chinese (Traditional)", "zh-TW"},
    {"Russian", "ru"},
    {"German", "de"},
    {"Italian", "it"},
    {"French", "fr"},
    {"Swahili", "sw"},
});
constexpr const Language& kEnglish = kLanguages.front();

using Terms = std::map<std::string, std::string, std::less<>>;

// Searches by whichever field is given, name or tag, and needs an exact match, case included. Null
// when there is none.
const Language* Find(std::string_view Language::*field, std::string_view value) {
    const auto match = std::ranges::find(kLanguages, value, field);
    return match == kLanguages.end() ? nullptr : &*match;
}

/// A missing or broken file is logged with one warning, and has no terms.
std::optional<Terms> ReadTerms(const Language& language) {
    const std::string path = fmt::format("languages/{}.json", language.name);
    const std::optional<std::string> text = Resources::ReadFile(path);
    try {
        if (!text) throw JsonError("the file is missing");
        Terms terms;
        const Json file = Json::Parse(*text);
        // An exception on the way drops the local map, so a file counts in full or not at all.
        for (const auto& [term, translation] : file.AsObject()) terms[term] = translation.AsText();
        return terms;
    } catch (const JsonError& error) {
        const bool isEnglish = &language == &kEnglish;
        Log::Warning("{}: {}, so {}", path, error.what(),
                     isEnglish ? "the terms show as they stand" : "English fills in");
        return std::nullopt;
    }
}

class Translator : public System {
public:
    // A saved name that is missing or unknown falls back to the system's locale. That fallback is
    // not saved, so it is worked out anew until SetLanguage stores a choice.
    Translator() : current(Find(&Language::name, Preferences::GetString(kPreferenceKey))) {
        if (!current) current = &LanguageOfLocale(Platform::SystemLocale());
    }

    // The pointer stays good as long as the Translator, since loaded terms are neither erased nor
    // changed.
    const std::string* Look(const Language& language, std::string_view term) {
        const Terms& terms = Loaded(language);
        const auto match = terms.find(term);
        return match == terms.end() ? nullptr : &match->second;
    }

    /// A language whose file could not be read has said so once already.
    void ReportMissing(std::string_view term) {
        // Loading comes first because it is what fills m_unreadable. The emplace then both tests
        // and records the pair of language and term, so a repeat stays silent.
        Loaded(*current);
        if (m_unreadable.contains(current) || !m_reported.emplace(current, term).second) return;
        Log::Warning("{} lacks the term \"{}\"", current->name, term);
    }

    const Language* current;
    Event<> changed;

private:
    const Terms& Loaded(const Language& language) {
        auto loaded = m_terms.find(&language);
        if (loaded != m_terms.end()) return loaded->second;
        std::optional<Terms> terms = ReadTerms(language);
        if (!terms) m_unreadable.insert(&language);
        // An unreadable file is stored as an empty map, so it is not read, or warned about, again.
        return m_terms.emplace(&language, std::move(terms).value_or(Terms())).first->second;
    }

    std::map<const Language*, Terms> m_terms;
    std::set<const Language*> m_unreadable;
    std::set<std::pair<const Language*, std::string>> m_reported;
};

}  // namespace

std::span<const Language> Languages() {
    return kLanguages;
}

const Language& LanguageOfLocale(std::string_view locale) {
    // "pt_BR.UTF-8" is cut to "pt_BR", then split into the code "pt" and the variant "_BR". A bare
    // "pt" leaves the variant empty.
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::string_view code = locale.substr(0, locale.find_first_of("_-"));
    const std::string_view variant = locale.substr(code.size());
    const auto has = [&](std::string_view part) { return variant.find(part) != std::string_view::npos; };

    std::string_view tag = code;
    // An explicit Hans outweighs the region: "zh-Hans-HK" gives zh-CN, while "zh-HK" gives zh-TW.
    // A bare "zh" gives zh-CN.
    if (code == "zh") tag = !has("Hans") && (has("Hant") || has("TW") || has("HK") || has("MO")) ? "zh-TW" : "zh-CN";
    if (code == "pt" && has("BR")) tag = "pt-BR";
    // "es" and "es_ES" stay with Spanish; any other variant, such as "es_MX", gives es-US.
    if (code == "es" && !variant.empty() && !has("ES")) tag = "es-US";
    const Language* language = Find(&Language::tag, tag);
    return language ? *language : kEnglish;
}

const Language& CurrentLanguage() {
    return *GetSystem<Translator>().current;
}

void SetLanguage(std::string_view name) {
    const Language* language = Find(&Language::name, name);
    if (!language) return Log::Warning("there is no language \"{}\"", name);

    // Fetched before the preference is written: were the Translator constructed after it, its
    // constructor would already pick the new language and no change would be raised.
    Translator& translator = GetSystem<Translator>();
    Preferences::SetString(kPreferenceKey, name);
    Preferences::Save();
    // The new language is in place before the event is raised, so a listener that calls Translate
    // gets the new words. Choosing the current language again saves it but raises nothing.
    if (std::exchange(translator.current, language) != language) translator.changed.Raise();
}

Event<>& LanguageChanged() {
    return GetSystem<Translator>().changed;
}

// An empty term gives an empty string without a lookup or a warning. When English is itself the
// current language, the second lookup fails too and the term comes back as it stands.
std::string Translate(std::string_view term) {
    if (term.empty()) return {};
    Translator& translator = GetSystem<Translator>();
    if (const std::string* text = translator.Look(*translator.current, term)) return *text;
    translator.ReportMissing(term);
    const std::string* english = translator.Look(kEnglish, term);
    return english ? *english : std::string(term);
}

bool HasTerm(std::string_view term) {
    return GetSystem<Translator>().Look(CurrentLanguage(), term) != nullptr;
}

}  // namespace Engine::Localization
