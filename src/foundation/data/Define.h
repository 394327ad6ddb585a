#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/storage/RecordFields.h"

/// The tables and the saves store these enumerations as numbers: do not renumber them.
namespace Define {

/// Bits, so that a drop station can accept several kinds.
enum class eItemType { NONE = 0, MONEY = 1, PLANT = 2, MEAT = 4, TRASH = 8, POOP = 16, TOTAL = 32 };
enum class eDinoType { NONE, MEATEATER, PLANTEATER, ALLEATER, TOTAL };
enum class eUnlockType { NONE, MONEY, TOTAL };
enum class eTaskState { NONE, READY, INPROGRESS, COMPLETED, FAILED, CANCELED };
enum class eTaskType { NONE, PLANT, MEAT, TRASH, POOP, TRASH_CAN, TOTAL };
enum class eAnimalState { NORMAL, MOVING, WAITING, EATING, HUNGRY, STARVING, TOTAL };
/// As the player-level table numbers them.
enum class ePlayerSkill { NONE, SPEED, CAPACITY, BONUS };
enum class eWorkerType { NONE, PARTTIMER, ZOOKEEPER };
enum class eWorkerGrade { None, Normal, Rare, Epic, Legend };
enum class ePenSize { None, Samll, Medium, Large };
/// The rows of the player-level panel.
enum class ePlayerLevel { SPEED, PICKUP, REVENUE, TOTAL };
/// How an upgrade is paid; CURRENCY is gold.
enum class eCurrencyType { DIAMOND, CURRENCY, AD, TOTAL };
enum class eBoostType {
    NONE,
    CURRENCY,
    DIAMOND,
    SPEED,
    PICKUP,
    SPEED_WORKER,
    PICKUP_WORKER,
    SPEED_GUEST,
    ADD_GUEST,
    TOTAL
};
enum class eBoostCostType { NONE = 0, CURRENCY = 1, DIAMOND = 2, AD = 3, TOTAL = 3 };
enum class eMarketingSkillType { NONE, MONEY, DURATION_STAY, MOVING_SPEED, SHIP_SIZE, VIP_ADD };
enum class eVisitorType { NONE, NORMAL, VIP };
enum class eOfficeType { NONE, PLAYER, WORKER, MARKETING, TOTAL };
enum class eFoodType { NONE, PLANT, MEAT, TOTAL };
enum class eStarPassType { NONE, FREE, PREMIUM, VIP };
enum class eStarPassRewardType { NONE, GOLD, DIAMOND, TOTAL };
enum class eShopType { NONE, PACKAGE, GEM, HIDDEN, TOTAL };
enum class eShopProductType { NONE, PACKAGE, GEM, STARPASS, EVENT, HIDDEN };
enum class ePriceType { NONE, GOLD, DIAMOND, CASH, TOTAL };
enum class eShopItemType { NONE, GOLD, DIAMOND, REMOVE_AD, REMOVE_FULL_AD, STARPASS_PREMIUM, STARPASS_VIP, TOTAL };
/// The facility that a guest used last.
enum class eGuestUseFacility {
    NONE,
    PEN_1,
    PEN_2,
    PEN_3,
    PEN_4,
    VENDING_MACHINE_1,
    VENDING_MACHINE_2,
    BALLOON_RIDE,
    TOTAL
};
enum class eEventRewardType { NONE, GOLD, DIAMOND, SATISFACTION, TOTAL };
enum class eGuideType {
    NONE,
    STARVING,
    POOP_CLEAN,
    TRASH_CLEAN,
    EARN_MONEY,
    SATISFACTION,
    FEVER,
    PEN_1_OPEN,
    PEN_2_OPEN,
    PEN_3_OPEN,
    PEN_4_OPEN,
    TOTAL
};

constexpr eItemType operator|(eItemType a, eItemType b) {
    return eItemType(int(a) | int(b));
}

/// Whether the item's bits lie within the mask. TOTAL accepts every kind.
constexpr bool Accepts(eItemType mask, eItemType item) {
    return mask == eItemType::TOTAL || (mask | item) == mask;
}

// The member's own name, as saved keys spell it; the number for a value that has none.
std::string NameOf(eBoostType value);
std::string NameOf(eOfficeType value);
std::string NameOf(eGuideType value);

struct GameInfo {
    std::int64_t gameMoney = 0;  ///< the stage's wallet
    int diamonds = 0;
};

struct PlayerInfo {
    static constexpr int MAX_SKILL_LEVEL = 15;

    int speedLevel = 0;
    int capacityLevel = 0;
    int bonusLevel = 0;

    RECORD_FIELDS(speedLevel, capacityLevel, bonusLevel);
};

struct PenInfo {
    int level = 0;
};

inline constexpr std::string_view VERSION = "1.0.4";

// Zookeeper slots of a pen's medium and large parts. A large pen has both parts.
inline constexpr int ZooKeeperMediumNormalCount = 1;
inline constexpr int ZooKeeperMediumPremiumCount = 2;
inline constexpr int ZooKeeperLargeNormalCount = 1;
inline constexpr int ZooKeeperLargePremiumCount = 2;
/// A pen's highest zookeeper level: every slot of both parts, each with its two levels.
inline constexpr int ZooKeeperTopLevel = 2 * (ZooKeeperMediumPremiumCount + ZooKeeperLargePremiumCount);

// From the settings: the Korean page when that is the system's language, else the English one.
std::string GetPrivacyPolicyUrl();
std::string GetTermsOfServiceUrl();

}  // namespace Define
