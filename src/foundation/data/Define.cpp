/*
 * Turns enumeration values into the names used in saved keys, and picks the legal pages' addresses
 * from the settings by the system's language.
 */
#include "foundation/data/Define.h"

#include <initializer_list>

#include "engine/localization/Localization.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"

namespace Define {
namespace {

std::string NameAt(int value, std::initializer_list<const char*> names) {
    // The position in the list is the value, so each list must follow its enumeration from 0
    // without gaps. For eOfficeType, 2 gives "WORKER" and 9 gives "9".
    return value >= 0 && value < int(names.size()) ? names.begin()[value] : std::to_string(value);
}

bool IsSystemKorean() {
    // Goes by the device's locale, not by a language chosen in the game.
    return Engine::Localization::LanguageOfLocale(Engine::Platform::SystemLocale()).name == "Korean";
}

}  // namespace

std::string NameOf(eBoostType value) {
    return NameAt(int(value), {"NONE", "CURRENCY", "DIAMOND", "SPEED", "PICKUP", "SPEED_WORKER", "PICKUP_WORKER",
                               "SPEED_GUEST", "ADD_GUEST", "TOTAL"});
}

std::string NameOf(eOfficeType value) {
    // Changing a spelling here changes the keys built from it, so existing saves would no longer
    // match.
    return NameAt(int(value), {"NONE", "PLAYER", "WORKER", "MARKETING", "TOTAL"});
}

std::string NameOf(eGuideType value) {
    return NameAt(int(value), {"NONE", "STARVING", "POOP_CLEAN", "TRASH_CLEAN", "EARN_MONEY", "SATISFACTION", "FEVER",
                               "PEN_1_OPEN", "PEN_2_OPEN", "PEN_3_OPEN", "PEN_4_OPEN", "TOTAL"});
}

std::string GetPrivacyPolicyUrl() {
    return Engine::Resources::Setting(IsSystemKorean() ? "privacy_policy_url_kr" : "privacy_policy_url_en");
}

std::string GetTermsOfServiceUrl() {
    return Engine::Resources::Setting(IsSystemKorean() ? "terms_of_service_url_kr" : "terms_of_service_url_en");
}

}  // namespace Define
