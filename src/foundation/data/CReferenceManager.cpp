/*
 * Loads every design table while the manager is being constructed, then answers lookups from
 * memory. Each table goes from its resource through decryption and JSON parsing into typed rows,
 * and a failure on the way stops the loading with an error that names the table. Once all tables
 * are in, a few filtered lists and settings are derived from them. Lookups either compose a
 * numeric id from their arguments or scan a short list for its first match.
 */
#include "foundation/data/CReferenceManager.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Record.h"
#include "foundation/core/ParseNumber.h"
#include "foundation/storage/EncryptionUtil.h"

using namespace Engine;

namespace Game {
namespace {

enum PatternCategory { kByPriority = 1, kByDistance, kByDelayCount };

/// At least two digits, after the sign.
std::string D2(int number) {
    // The width counts the sign, hence 3 for negatives: 5 gives "05", -5 gives "-05", and 123
    // stays "123".
    return fmt::format("{:0{}}", number, number < 0 ? 3 : 2);
}

template <class Row>
const Row* FindComposed(const RowTable<Row>& table, const std::string& idText) {
    // Text that does not parse as an int counts as an id that is not in the table.
    const std::optional<int> id = ParseNumber<int>(idText);
    return id ? table.Find(*id) : nullptr;
}

template <class Row, class Field>
const Row* FirstInList(const std::vector<Row>* list, Field field, int value) {
    if (!list) return nullptr;
    const auto row = std::ranges::find(*list, value, field);
    // Points into the table's own list, so it stays valid only because tables do not change after
    // loading.
    return row == list->end() ? nullptr : &*row;
}

template <class Compare>
int FirstPoint(const std::vector<const RefWorkerPatternPoint*>& rows, Compare matches, int value) {
    // The first match wins, so with greater_equal the TaskType column acts as an upper limit and
    // the rows must come in ascending order. With limits 5, 10 and 20, a value of 7 takes the
    // points of the row with 10, and a value of 25 gets 0.
    for (const RefWorkerPatternPoint* row : rows) {
        if (matches(row->TaskType, value)) return row->Point;
    }
    return 0;
}

}  // namespace

// Not left to the creation step: Instance can hand the manager out before that has run.
CReferenceManager::CReferenceManager() : KEY(Resources::Setting("table_key")) {
    // Runs in the body because it needs KEY and the table members, which are all constructed by
    // then.
    Load();
}

template <class AnyTable>
void CReferenceManager::LoadFromJson(const std::string& jsonFilePath, AnyTable& table) const {
    // Without a table the game would play with prices of 0 and levels with no rows, and save what it made of them.
    try {
        const std::optional<std::string> text = LoadRef(jsonFilePath);
        if (!text) throw FatalError(fmt::format("the table {} is missing", jsonFilePath));
        // Caught below and rethrown with the table's path, like a parsing error.
        if (text->empty()) throw std::runtime_error("it is empty");

        const Json document = Json::Parse(*text);
        for (const auto& [name, member] : document.AsObject()) {
            auto value = Record::FromJson<typename AnyTable::Value>(member, Record::Missing::KeepsDefault);
            // Decided at compile time, since the two kinds of table take different key types in
            // Add.
            if constexpr (std::is_same_v<typename AnyTable::Key, int>) {
                table.Add(Record::IdOfMember(document, name), std::move(value));
            } else {
                table.Add(name, std::move(value));
            }
        }
    } catch (const FatalError&) {
        // This error already names its table, so it passes unchanged instead of being wrapped by
        // the next handler.
        throw;
    } catch (const std::exception& error) {
        throw FatalError(fmt::format("the table {} is broken: {}", jsonFilePath, error.what()));
    }
}

void CReferenceManager::Load() {
// For Cage this expands to LoadCageFromJson(FilePath("RefCage")), which reads
// Reference/Data/Release/EncRefCage.
#define LOAD_TABLE(Name, Shape) Load##Name##FromJson(FilePath("Ref" #Name));
    DESIGN_TABLES(LOAD_TABLE)
#undef LOAD_TABLE

    const auto patternsOf = [this](PatternCategory category) {
        return GetRefWorkerPatternPoint().Where([&](const auto& row) { return row.CategoryType == category; });
    };
    // Everything from here on reads the loaded tables, so it must stay after the loading above.
    m_refWppCate1 = patternsOf(kByPriority);
    m_refWppCate2 = patternsOf(kByDistance);
    m_refWppCate3 = patternsOf(kByDelayCount);
    // Asks this object directly, because StaticGetCommonConfig would go through Instance while the
    // constructor is still running.
    m_feverOpenUnlockId = GetCommonConfig<int>("FeverOpen");
    m_promotionOpenId = GetCommonConfig<int>("PromotionIconOpen");
    m_listPromotionProduct = GetRefShopProduct().Where([](const auto& row) { return row.PromotionRate > 0; });
}

const RefPlayerLvUp* CReferenceManager::GetRefPlayerLvUp(int stage, Define::ePlayerSkill type, int level) const {
    // SPEED (1) at stage 3 and level 12 gives "1", "03" and "12", so id 10312.
    return FindComposed(GetRefPlayerLvUp(), fmt::format("{}{}{}", int(type), D2(stage), D2(level)));
}

const RefCage* CReferenceManager::GetRefCage(int stage, int id, int size) const {
    // Stage 2, id 5 and size 3 give 102053. The size is not padded.
    return FindComposed(GetRefCage(), fmt::format("1{}{}{}", D2(stage), D2(id), size));
}

const RefWindmill* CReferenceManager::GetRefWindmill(int stage, int level) const {
    return FindComposed(GetRefWindmill(), fmt::format("1{}{}", D2(stage), D2(level)));
}

const RefButcherShop* CReferenceManager::GetRefButcherShop(int stage, int level) const {
    // The leading 2 keeps these ids apart from the windmill's: stage 3, level 4 is 20304 here and
    // 10304 there.
    return FindComposed(GetRefButcherShop(), fmt::format("2{}{}", D2(stage), D2(level)));
}

const RefStarPass* CReferenceManager::GetRefStarPass(int stage, Define::eStarPassType passType, int level) const {
    // Stage 2, PREMIUM (2) and level 7 give 102207.
    return FindComposed(GetRefStarPass(), fmt::format("1{}{}{}", D2(stage), int(passType), D2(level)));
}

const RefMovingLvUp* CReferenceManager::GetRefWorkerMovingLvUp(int id, int level) const {
    return FirstInList(FindRefMovingLvUp(id), &RefMovingLvUp::Level, level);
}

const RefLoadingLvUp* CReferenceManager::GetRefWorkerLoadingLvUp(int id, int level) const {
    return FirstInList(FindRefLoadingLvUp(id), &RefLoadingLvUp::Level, level);
}

const RefTriggerGuide* CReferenceManager::GetRefTriggerGuide(int stage, int order) const {
    return FirstInList(FindRefTriggerGuide(stage), &RefTriggerGuide::Order, order);
}

int CReferenceManager::GetWorkerPatternPointByCategory(int taskType) const {
    return FirstPoint(m_refWppCate1, std::equal_to(), taskType);
}

int CReferenceManager::GetWorkerPatternPointByDistance(int distance) const {
    return FirstPoint(m_refWppCate2, std::greater_equal(), distance);
}

int CReferenceManager::GetWorkerPatternPointByDelayCount(int delayCount) const {
    return FirstPoint(m_refWppCate3, std::greater_equal(), delayCount);
}

template <class T>
T CReferenceManager::ToType(std::string_view value) {
    return ParseNumber<T>(value).value_or(0);
}

// The template's body is visible only in this file, so each type that callers use needs an
// instantiation here.
template int CReferenceManager::ToType(std::string_view);
template float CReferenceManager::ToType(std::string_view);

std::string CReferenceManager::FilePath(std::string_view fileName) {
    return fmt::format("Reference/Data/Release/Enc{}", fileName);
}

bool CReferenceManager::IsExistsFile(std::string_view filePath) {
    return Resources::Exists(filePath);
}

std::optional<std::string> CReferenceManager::LoadEncFile(std::string_view filePath, std::string_view key) {
    const std::optional<std::string> bytes = Resources::ReadFile(filePath);
    if (!bytes) return std::nullopt;
    return SharedUtils::EncryptionUtil::DecryptFromFile(*bytes, key);
}

}  // namespace Game
