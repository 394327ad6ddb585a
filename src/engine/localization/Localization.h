#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

/// The game's words. Each language is one flat object of terms in `assets/languages/<name>.json`.
/// The first launch takes the system's language, and a choice is remembered.
namespace Engine::Localization {

struct Language {
    std::string_view name;  ///< "Portuguese (Brazil)"
    std::string_view tag;   ///< "pt-BR"; chooses the letter forms
    bool rightToLeft = false;
};

/// English first.
std::span<const Language> Languages();
/// The nearest to a locale such as "pt_BR.UTF-8" or "zh-Hant"; English when none is near.
const Language& LanguageOfLocale(std::string_view locale);

const Language& CurrentLanguage();
/// An unknown name is logged and changes nothing.
void SetLanguage(std::string_view name);
/// Raised after the language has changed. A label that shows a term follows by itself.
Event<>& LanguageChanged();

/// A term that the current language lacks is logged once and given in English, or failing that as it stands.
std::string Translate(std::string_view term);
/// Whether the current language itself has the term.
bool HasTerm(std::string_view term);

}  // namespace Engine::Localization
