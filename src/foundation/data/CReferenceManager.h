#pragma once

#include <optional>

#include "foundation/core/Singleton.h"
#include "foundation/data/Define.h"
#include "foundation/data/RefRecords.h"
#include "foundation/data/Table.h"

/// Every design table in load order: its name, less "Ref", and its shape.
// clang-format off
#define DESIGN_TABLES(X) \
    X(Commonconfig, NamedTable) \
    X(Cage, RowTable) \
    X(LoadingLvUp, ListTable) \
    X(MovingLvUp, ListTable) \
    X(PlayerLvUp, RowTable) \
    X(Worker, RowTable) \
    X(ZooKeeperSkillSet, ListTable) \
    X(MarketingList, RowTable) \
    X(MarketingSkillInfo, ListTable) \
    X(Visitor, RowTable) \
    X(TriggerGuide, ListTable) \
    X(Windmill, RowTable) \
    X(ButcherShop, RowTable) \
    X(StarPass, RowTable) \
    X(ShopCategory, RowTable) \
    X(ShopProduct, RowTable) \
    X(WorkerPatternPoint, RowTable) \
    X(TriggerOperation, RowTable) \
    X(TriggerBuffList, RowTable) \
    X(Event, RowTable) \
    X(EventCondition, ListTable) \
    X(GuidePopup, RowTable) \
    X(Push, RowTable)
// clang-format on

namespace Game {

/// The only way to the design tables. They are loaded before anybody can ask, and never change, so a row
/// may be kept for the whole run. A lookup that finds nothing gives null, or 0 for a number.
///
/// A missing or broken table is an Engine::FatalError that names it: the game does not start without it.
class CReferenceManager : public PersistentSingleton<CReferenceManager> {
public:
    CReferenceManager();

    /// For each table, the whole and one entry: `GetRefCage()` and `FindRefCage(id)`.
#define TABLE_ACCESSORS(Name, Shape)                                                    \
    const Shape<Ref##Name>& GetRef##Name() const {                                      \
        return Ref##Name##Dictionary;                                                   \
    }                                                                                   \
    const Shape<Ref##Name>::Value* FindRef##Name(Shape<Ref##Name>::KeyView key) const { \
        return GetRef##Name().Find(key);                                                \
    }
    DESIGN_TABLES(TABLE_ACCESSORS)
#undef TABLE_ACCESSORS

    /// Calls `visit(name, table)` in load order. Engine::Record::FieldNames of a table's `Row` gives its columns.
    template <class Visit>
    void ForEachTable(Visit visit) const {
#define VISIT_TABLE(Name, Shape) visit(std::string_view("Ref" #Name), GetRef##Name());
        DESIGN_TABLES(VISIT_TABLE)
#undef VISIT_TABLE
    }

    // By ids composed of the arguments' digits.
    const RefPlayerLvUp* GetRefPlayerLvUp(int stage, Define::ePlayerSkill type, int level) const;
    const RefCage* GetRefCage(int stage, int id, int size) const;
    const RefWindmill* GetRefWindmill(int stage, int level) const;
    const RefButcherShop* GetRefButcherShop(int stage, int level) const;
    const RefStarPass* GetRefStarPass(int stage, Define::eStarPassType passType, int level) const;

    // The first row of a list that matches.
    const RefMovingLvUp* GetRefWorkerMovingLvUp(int id, int level) const;
    const RefLoadingLvUp* GetRefWorkerLoadingLvUp(int id, int level) const;
    const RefTriggerGuide* GetRefTriggerGuide(int stage, int order) const;

    // The parts of a task's score.
    int GetWorkerPatternPointByCategory(int taskType) const;
    int GetWorkerPatternPointByDistance(int distance) const;
    int GetWorkerPatternPointByDelayCount(int delayCount) const;

    const std::vector<const RefShopProduct*>& ListPromotionProduct() const {
        return m_listPromotionProduct;
    }
    int FeverOpenUnlockId() const {
        return m_feverOpenUnlockId;
    }
    int PromotionOpenId() const {
        return m_promotionOpenId;
    }

    /// T is int or float. The default is for a missing key; a value that does not convert gives 0.
    template <class T>
    T GetCommonConfig(std::string_view key, T defaultValue = 0) const {
        const RefCommonconfig* row = FindRefCommonconfig(key);
        return row ? ToType<T>(row->Value) : defaultValue;
    }
    template <class T>
    static T StaticGetCommonConfig(std::string_view key, T defaultValue = 0) {
        return Instance().GetCommonConfig<T>(key, defaultValue);
    }
    template <class T>
    static T ToType(std::string_view value);

    static std::string FilePath(std::string_view fileName);
    static bool IsExistsFile(std::string_view filePath);
    /// None when there is no such resource. Throws what the cipher throws.
    static std::optional<std::string> LoadEncFile(std::string_view filePath, std::string_view key);
    std::optional<std::string> LoadRef(std::string_view filePath) const {
        return LoadEncFile(filePath, KEY);
    }

private:
    void Load();
    template <class AnyTable>
    void LoadFromJson(const std::string& jsonFilePath, AnyTable& table) const;
#define TABLE_LOADER(Name, Shape)                                \
    void Load##Name##FromJson(const std::string& jsonFilePath) { \
        LoadFromJson(jsonFilePath, Ref##Name##Dictionary);       \
    }
    DESIGN_TABLES(TABLE_LOADER)
#undef TABLE_LOADER

    const std::string KEY;
    std::vector<const RefWorkerPatternPoint*> m_refWppCate1, m_refWppCate2, m_refWppCate3;
    std::vector<const RefShopProduct*> m_listPromotionProduct;
    int m_feverOpenUnlockId = 0;
    int m_promotionOpenId = 0;

#define TABLE_MEMBER(Name, Shape) Shape<Ref##Name> Ref##Name##Dictionary;
    DESIGN_TABLES(TABLE_MEMBER)
#undef TABLE_MEMBER
};

}  // namespace Game
