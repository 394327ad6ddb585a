#pragma once

#include <string>
#include <string_view>

#include "engine/storage/RecordFields.h"

// The rows of assets/tables. A rate is in ten-thousandths, a weight is relative to those of the other rows,
// and a LocalKey is a localisation term. The enumerations are those of Define.h.
namespace Game {

/// Whether an `OpenStage` text, such as "1,3", lists the stage. A number with a space beside it lists none.
bool ListsStage(std::string_view openStage, int stage);

/// A named value; see CReferenceManager::GetCommonConfig.
struct RefCommonconfig {
    std::string ID;
    std::string Value;

    RECORD_FIELDS(ID, Value);
};

/// A pen of one stage at one size.
struct RefCage {
    int ID = 0;
    std::string CageName;          ///< not read
    int CageSize = 0;              ///< ePenSize
    int FoodType = 0;              ///< eItemType
    int FoodDepositoryMaxCnt = 0;  ///< items
    int FoodTrayMaxCnt = 0;        ///< items
    std::string DinoAssetID;       ///< not read
    int DinoCnt = 0;               ///< not read
    int BasicTip = 0;              ///< money for one viewing
    int MaxStand = 0;              ///< not read
    int StandingTime = 0;          ///< seconds of one viewing
    int StandAddCost = 0;          ///< not read
    int StandAddMultiple = 0;      ///< not read
    int MaxWaitingCnt = 0;         ///< places in the queue
    int ZooKeeperSkillSetID = 0;
    int PremiumGemCost = 0;
    int DefecationCycle = 0;       ///< seconds
    int HungerCycleMin = 0;        ///< seconds
    int TaskCallCnt = 0;           ///< workers fetch food while the depot holds at most this many items
    int HungerCycleMax = 0;        ///< seconds
    int SatisfactionRate = 0;      ///< rate on BaseIncrease after a viewing
    int QueueCooltime = 0;         ///< ms between the losses of a queuing guest
    int QueueRate = 0;             ///< rate on BaseDecrease at each of them
    int QueueOutCooltime = 0;      ///< ms until a queuing guest gives up
    int QueueOutRate = 0;          ///< rate on BaseDecrease when one does
    int PoopStandRate = 0;         ///< rate on BaseDecrease while poop lies
    int PoopDecreaseCooltime = 0;  ///< ms between those losses

    RECORD_FIELDS(ID, CageName, CageSize, FoodType, FoodDepositoryMaxCnt, FoodTrayMaxCnt, DinoAssetID, DinoCnt,
                  BasicTip, MaxStand, StandingTime, StandAddCost, StandAddMultiple, MaxWaitingCnt, ZooKeeperSkillSetID,
                  PremiumGemCost, DefecationCycle, HungerCycleMin, TaskCallCnt, HungerCycleMax, SatisfactionRate,
                  QueueCooltime, QueueRate, QueueOutCooltime, QueueOutRate, PoopStandRate, PoopDecreaseCooltime);
};

/// One level of one of the keeper's skills in one stage.
struct RefPlayerLvUp {
    int PlayerLvUpID = 0;
    int Stage = 0;           ///< not read
    int PlayerStatType = 0;  ///< not read
    int Level = 0;           ///< not read
    int LevelValue = 0;      ///< speed in thousandths of a unit per second, capacity in items, or the rate on income
    int GemCost = 0;
    int GoldCost = 0;

    RECORD_FIELDS(PlayerLvUpID, Stage, PlayerStatType, Level, LevelValue, GemCost, GoldCost);
};

/// One level of a food depot in one stage.
struct DepotLevel {
    int ID = 0;
    int Stage = 0;            ///< not read
    int Lv = 0;               ///< not read
    int ProductionCycle = 0;  ///< ms for one item
    int MaxStack = 0;         ///< items

    RECORD_FIELDS(ID, Stage, Lv, ProductionCycle, MaxStack);
};
struct RefWindmill : DepotLevel {};
struct RefButcherShop : DepotLevel {};

/// A worker for hire.
struct RefWorker {
    int ID = 0;
    std::string NameLocalKey;
    std::string OpenStage;  ///< see ListsStage
    int Order = 0;
    int Grade = 0;  ///< eWorkerGrade
    int MaxSkillLv = 0;
    int UnlockGold = 0;  ///< 0 or less: not hired this way
    int UnlockGem = 0;   ///< likewise
    int MovingLvUpID = 0;
    int LoadingLvUpID = 0;
    std::string ProfileAssetID;  ///< under UI/WorkerProfile/
    std::string ModelAssetID;    ///< the template's name
    int AdCostCnt = 0;           ///< advertisements that hire the worker; likewise

    RECORD_FIELDS(ID, NameLocalKey, OpenStage, Order, Grade, MaxSkillLv, UnlockGold, UnlockGem, MovingLvUpID,
                  LoadingLvUpID, ProfileAssetID, ModelAssetID, AdCostCnt);
};

/// One level of a worker's speed or capacity. The costs are those of reaching it.
struct WorkerLevel {
    int ID = 0;  ///< not read
    int Level = 0;
    int UpValue = 0;  ///< thousandths of a unit per second, or items
    int GoldCost = 0;
    int GemCost = 0;

    RECORD_FIELDS(ID, Level, UpValue, GoldCost, GemCost);
};
struct RefMovingLvUp : WorkerLevel {};
struct RefLoadingLvUp : WorkerLevel {};

/// One level of a pen's zookeeper. The costs are those of reaching it.
struct RefZooKeeperSkillSet {
    int ID = 0;  ///< not read
    int SkillLv = 0;
    int PropertyValue = 0;      ///< rate added to the tip
    int StandingTimeValue = 0;  ///< rate cut from the viewing time
    int GoldCost = 0;
    int GemCost = 0;

    RECORD_FIELDS(ID, SkillLv, PropertyValue, StandingTimeValue, GoldCost, GemCost);
};

/// A marketing skill.
struct RefMarketingList {
    int ID = 0;
    int SkillType = 0;  ///< eMarketingSkillType
    int Order = 0;
    int MarketingSkillInfoID = 0;
    std::string OpenStage;  ///< see ListsStage

    RECORD_FIELDS(ID, SkillType, Order, MarketingSkillInfoID, OpenStage);
};

/// One level of a marketing skill: level n is the n-th row of its list.
struct RefMarketingSkillInfo {
    int ID = 0;       ///< not read
    int SkillLv = 0;  ///< not read
    int GoldCost = 0;
    int GemCost = 0;
    int Value1 = 0;           ///< rate added to the base; for VIP_ADD, the id of a RefVisitor
    int Value2 = 0;           ///< for SHIP_SIZE, the ship model, from 1
    std::string IconAssetID;  ///< under UI/IconKMT/
    std::string SkillContextLocalKey;

    RECORD_FIELDS(ID, SkillLv, GoldCost, GemCost, Value1, Value2, IconAssetID, SkillContextLocalKey);
};

/// A kind of guest.
struct RefVisitor {
    int ID = 0;
    int VisitorType = 0;       ///< eVisitorType
    int VisitorAssetID = 0;    ///< the costume's index
    int BasicFunds = 0;        ///< money
    int BasicStayTime = 0;     ///< seconds
    int BasicMovingSpeed = 0;  ///< units per second
    int Proportion = 0;        ///< weight
    int Wasterate = 0;         ///< rate of dropping trash
    int BaseIncrease = 0;      ///< fever points
    int BaseDecrease = 0;      ///< fever points
    std::string OpenStage;     ///< see ListsStage

    RECORD_FIELDS(ID, VisitorType, VisitorAssetID, BasicFunds, BasicStayTime, BasicMovingSpeed, Proportion, Wasterate,
                  BaseIncrease, BaseDecrease, OpenStage);
};

/// An unlock zone.
struct RefTriggerGuide {
    int ID = 0;     ///< not read
    int Order = 0;  ///< the zone's id
    int Cost = 0;
    int StarPoint = 0;
    std::string TextLocalKey;
    int NoticeRepeat = 0;         ///< seconds until the guide line shows again; 0 shows it once, below 0 never
    int NextTriggerCamDelay = 0;  ///< ms before the tour of the next zones
    int IsUIOpen = 0;             ///< not 0: that tour waits until an upgrade panel closes

    RECORD_FIELDS(ID, Order, Cost, StarPoint, TextLocalKey, NoticeRepeat, NextTriggerCamDelay, IsUIOpen);
};

/// One level of one track of a stage's star pass.
struct RefStarPass {
    int ID = 0;
    int Stage = 0;
    int PassType = 0;  ///< eStarPassType
    int Level = 0;
    int NeedPoint = 0;   ///< star points to reach this level from the one before
    int RewardType = 0;  ///< eStarPassRewardType
    int Amount = 0;
    int EarnGoldPerSec = 0;  ///< the park's income unit

    RECORD_FIELDS(ID, Stage, PassType, Level, NeedPoint, RewardType, Amount, EarnGoldPerSec);
};

/// A section of the shop.
struct RefShopCategory {
    int ID = 0;
    int ShopType = 0;    ///< eShopType
    int ProductCnt = 0;  ///< the most package cards shown

    RECORD_FIELDS(ID, ShopType, ProductCnt);
};

/// A product. Its items are granted in order; each type is an eShopItemType.
struct RefShopProduct {
    int ID = 0;
    int ShopType = 0;      ///< eShopType
    std::string MarketID;  ///< the key by which it is granted and owned
    int ProductType = 0;   ///< eShopProductType
    int PriceType = 0;     ///< not read
    int Price = 0;         ///< not read
    std::string AssetID;   ///< the package's card: ad1, ad2, premiumpass or vippass
    std::string ProductNameLocalKey;
    std::string ProductTextLocalKey;
    int ViewOrder = 0;
    int ExtraAdd = 0;  ///< the bonus shown, in percent
    int Item1Type = 0;
    int Item1Amount = 0;
    int Item2Type = 0;
    int Item2Amount = 0;
    int Item3Type = 0;
    int Item3Amount = 0;
    int Item4Type = 0;
    int Item4Amount = 0;
    int MarketProductType = 0;         ///< not read
    int PromotionRate = 0;             ///< weight; above 0 it may be promoted
    std::string PromotionIconAssetID;  ///< not read

    RECORD_FIELDS(ID, ShopType, MarketID, ProductType, PriceType, Price, AssetID, ProductNameLocalKey,
                  ProductTextLocalKey, ViewOrder, ExtraAdd, Item1Type, Item1Amount, Item2Type, Item2Amount, Item3Type,
                  Item3Amount, Item4Type, Item4Amount, MarketProductType, PromotionRate, PromotionIconAssetID);
};

/// A part of a task's score.
struct RefWorkerPatternPoint {
    int ID = 0;            ///< not read
    int CategoryType = 0;  ///< 1 by priority category, 2 by distance, 3 by delay count
    int TaskType = 0;      ///< that category, or the upper bound of the band
    int Point = 0;

    RECORD_FIELDS(ID, CategoryType, TaskType, Point);
};

/// A timer that offers boosts.
struct RefTriggerOperation {
    int ID = 0;
    int TriggerCooltime = 0;    ///< seconds between offers
    int TriggerRemainTime = 0;  ///< seconds that an offer stays

    RECORD_FIELDS(ID, TriggerCooltime, TriggerRemainTime);
};

/// A boost.
struct RefTriggerBuffList {
    int ID = 0;
    int TriggerBuffType = 0;  ///< eBoostType
    int BuffValue = 0;        ///< by type: seconds of income, diamonds, a rate on speed, or items
    int BuffRemainTime = 0;   ///< seconds
    int CostType = 0;         ///< eBoostCostType
    int Cost = 0;             ///< seconds of income, or diamonds
    std::string BuffNameLocalKey;
    std::string BuffImageAssetID;  ///< not read
    std::string BuffIconAssetID;   ///< not read
    std::string BuffContextLocalKey;
    int SelectRate = 0;              ///< weight
    std::string SymbolImageAssetID;  ///< not read
    int BuffOpenTrigger = 0;         ///< offered once a higher zone is unlocked

    RECORD_FIELDS(ID, TriggerBuffType, BuffValue, BuffRemainTime, CostType, Cost, BuffNameLocalKey, BuffImageAssetID,
                  BuffIconAssetID, BuffContextLocalKey, SelectRate, SymbolImageAssetID, BuffOpenTrigger);
};

/// A timed pick-up event.
struct RefEvent {
    int ID = 0;
    int Stage = 0;
    int StartType = 0;  ///< 1 opens by its timer, anything else never
    int TypeValue = 0;  ///< opens once a higher zone is unlocked
    int EventType = 0;  ///< not read
    std::string EventNameLocalKey;
    std::string EventTextLocalKey;
    int OpenCycle = 0;   ///< seconds before it starts to roll
    int OpenRate = 0;    ///< rate: the chance of each roll
    int SelectTime = 0;  ///< seconds to accept it
    int ConditionID = 0;
    std::string EventIconAssetID;  ///< after UI/Event/Event_
    std::string EventAssetID;      ///< the pick-up's template, after Event_

    RECORD_FIELDS(ID, Stage, StartType, TypeValue, EventType, EventNameLocalKey, EventTextLocalKey, OpenCycle, OpenRate,
                  SelectTime, ConditionID, EventIconAssetID, EventAssetID);
};

/// A goal that an event may draw.
struct RefEventCondition {
    int EventConditionID = 0;
    int ClearCondition = 0;  ///< pick-ups to collect
    int TimeLimit = 0;       ///< seconds
    int RewardType = 0;      ///< eEventRewardType
    int RewardRate = 0;      ///< weight
    int RewardAmount = 0;    ///< seconds of income, diamonds or fever points
    int index = 0;           ///< not read

    RECORD_FIELDS(EventConditionID, ClearCondition, TimeLimit, RewardType, RewardRate, RewardAmount, index);
};

/// A guide pop-up.
struct RefGuidePopup {
    int ID = 0;  ///< not read
    int Stage = 0;
    int GuideType = 0;       ///< eGuideType
    int PopupCondition = 0;  ///< seconds after its trigger; for FEVER, the rate of the meter that is full
    int RepeatCnt = 0;       ///< the most showings in a stage
    std::string GuideNameLocalKey;
    std::string GuideAssetID;
    std::string GuideTextLocalKey;
    int UseCam = 0;    ///< 1: the camera visits the target afterwards
    int CageType = 0;  ///< illustration set: 1 dinosaurs, 0 general

    RECORD_FIELDS(ID, Stage, GuideType, PopupCondition, RepeatCnt, GuideNameLocalKey, GuideAssetID, GuideTextLocalKey,
                  UseCam, CageType);
};

/// A local notification.
struct RefPush {
    int ID = 0;            ///< not read
    int PlatformType = 0;  ///< only 1 is scheduled
    int TriggerType = 0;   ///< 1: Value days after the launch; 2: Value minutes after scheduling
    int Value = 0;
    std::string TitleLocalKey;
    std::string TextLocalKey;

    RECORD_FIELDS(ID, PlatformType, TriggerType, Value, TitleLocalKey, TextLocalKey);
};

}  // namespace Game
