#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/storage/RecordFields.h"
#include "foundation/data/Define.h"

// What the save files hold. The field names are the files' member names, and a file that lacks one counts
// as damaged: renaming or adding a field needs a way to read the older saves.

struct PenInfo {
    int ID = 0;
    int Size = 0;  ///< Define::ePenSize
    bool MediumPremium = false;
    bool LargPremium = false;
    int ZooKeeperLevel = 0;

    RECORD_FIELDS(ID, Size, MediumPremium, LargPremium, ZooKeeperLevel);
};

struct UnlockInfo {
    int ID = 0;  ///< the highest unlocked zone, 0 for none

    RECORD_FIELDS(ID);
};

struct TriggerSaveData {
    std::map<int, std::int64_t> SaveData;  ///< the money still to pay, by zone id

    RECORD_FIELDS(SaveData);
};

struct MarketingInfo {
    int ID = 0;
    int SkillLevel = 0;

    RECORD_FIELDS(ID, SkillLevel);
};

namespace Game {

struct WorkerInfo {
    int ID = 0;
    int Order = 0;
    int Level = 0;
    int MovingLvUpID = 0;
    int LoadingLvUpID = 0;
    int MovingSpeedLevel = 0;
    int LoadingLevel = 0;

    RECORD_FIELDS(ID, Order, Level, MovingLvUpID, LoadingLvUpID, MovingSpeedLevel, LoadingLevel);
};

struct WorkerUnlockInfo {
    int ID = 0;
    int viewAdCount = 0;  ///< advertisements watched toward hiring this worker

    RECORD_FIELDS(ID, viewAdCount);
};

struct BoostInfo {
    int boostRefId = 0;
    Define::eBoostType boostType = Define::eBoostType::NONE;
    float remainTime = 0;  ///< seconds

    RECORD_FIELDS(boostRefId, boostType, remainTime);
};

struct StarPassRewardConfirm {
    int level = 0;
    bool isFreeConfirmed = false;
    bool isPremiumConfirmed = false;
    bool isVipConfirmed = false;

    RECORD_FIELDS(level, isFreeConfirmed, isPremiumConfirmed, isVipConfirmed);
};

struct StarPassInfo {
    int level = 0;
    int starPoint = 0;
    std::vector<StarPassRewardConfirm> listRewardConfirm;

    RECORD_FIELDS(level, starPoint, listRewardConfirm);
};

struct Setting {
    bool sound = true;
    bool haptic = true;

    RECORD_FIELDS(sound, haptic);
};

}  // namespace Game
