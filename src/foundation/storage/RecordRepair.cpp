/*
 * Checks a stage's decoded records against the reference tables and corrects them in place. Each
 * Repair gathers its notes in a Mending of its own and returns them joined by "; ", so an empty
 * text means the record was left as it was. Where a list has numbers to clamp, unknown ids are
 * dropped first, then repeated ones, and the clamps come last. They look up table rows by id and
 * rely on those rows being there, so the order must stay.
 */
#include "foundation/storage/RecordRepair.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <unordered_set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "foundation/data/CReferenceManager.h"

namespace Game::RecordRepair {
namespace {

using Define::eStarPassType;

/// Notes each change, for the log.
class Mending {
public:
    // Both ends belong to the range. T is deduced from all three numbers, so they must have the
    // same type, and `least` must not exceed `most`, which std::clamp requires.
    template <class T>
    void Clamp(std::string_view what, T& value, T least, T most) {
        if (value >= least && value <= most) return;
        // Noted before the clamp, so that the text quotes the value as it was found.
        m_notes.push_back(fmt::format("{} {} lies outside {} to {}", what, value, least, most));
        value = std::clamp(value, least, most);
    }

    /// Drops the entries for which `fault` says what is wrong with them.
    template <class Entry, class Fault>
    void DropIf(std::vector<Entry>& entries, Fault fault) {
        // An empty text from `fault` keeps the entry. The test also writes the note, so each
        // dropped entry leaves one.
        std::erase_if(entries, [&](const Entry& entry) {
            std::string found = fault(entry);
            const bool isDropped = !found.empty();
            if (isDropped) Dropped(std::move(found));
            return isDropped;
        });
    }
    void Dropped(std::string fault) { m_notes.push_back(std::move(fault)); }

    /// Keeps the first entry of each id, and notes once for each repeated id how often it came.
    template <class Entry, class Id>
    void DropRepeated(std::vector<Entry>& entries, Id id, std::string_view what) {
        std::unordered_set<int> seen;
        std::map<int, int> repeats;
        std::erase_if(entries, [&](const Entry& entry) {
            const int each = std::invoke(id, entry);
            // insert reports false for an id already seen, so the first entry stays and the later
            // ones go.
            if (seen.insert(each).second) return false;
            ++repeats[each];
            return true;
        });
        // `repeats` counts only the dropped entries, hence the 1 for the kept one: ids 4, 4, 4
        // leave one entry, a count of 2 and the note "comes 3 times". The map gives the notes in
        // rising order of id.
        for (const auto& [each, count] : repeats)
            m_notes.push_back(fmt::format("{} {} comes {} times", what, each, count + 1));
    }

    std::string Text() const { return fmt::format("{}", fmt::join(m_notes, "; ")); }

private:
    std::vector<std::string> m_notes;
};

const CReferenceManager& Tables() {
    return CReferenceManager::Instance();
}

// Empty for a known worker, which is what DropIf takes as no fault.
std::string UnknownWorker(int id) {
    return Tables().FindRefWorker(id) ? "" : fmt::format("worker {} is unknown", id);
}

/// The largest size of the pen that has a row, or 0 when it has none.
int TopPenSize(int stage, int id) {
    // Runs from the largest size down, so the first row found is the answer.
    for (int size = int(Define::ePenSize::Large); size >= 1; --size) {
        if (Tables().GetRefCage(stage, id, size)) return size;
    }
    return 0;
}

}  // namespace

// Counts rows and does not read a level number from them: 30 free rows for the stage give 30, and
// no row gives 0. The rows of other pass types are left out, as they would count a level again.
int TopStarPassLevel(int stage) {
    return int(std::ranges::count_if(Tables().GetRefStarPass(), [stage](const auto& entry) {
        return entry.second.Stage == stage && entry.second.PassType == int(eStarPassType::FREE);
    }));
}

int TopZone(int stage) {
    const auto* zones = Tables().FindRefTriggerGuide(stage);
    // The largest Order among the stage's zones. std::ranges::max needs at least one element, so a
    // missing or empty list is answered with 0 beforehand.
    return zones && !zones->empty() ? std::ranges::max(*zones, {}, &RefTriggerGuide::Order).Order : 0;
}

std::string Repair(int, std::vector<WorkerInfo>& workers) {
    Mending mending;
    mending.DropIf(workers, [](const WorkerInfo& info) { return UnknownWorker(info.ID); });
    mending.DropRepeated(workers, &WorkerInfo::ID, "worker");
    for (WorkerInfo& info : workers) {
        // The row exists, since unknown workers were dropped above. A negative maximum counts as
        // 0, which keeps the ranges below valid.
        const int top = std::max(Tables().FindRefWorker(info.ID)->MaxSkillLv, 0);
        const std::string worker = fmt::format("worker {}: ", info.ID);
        // With MaxSkillLv 10 the level may be 1 to 21, and the speed and load levels 0 to 10. Each
        // number is clamped by itself.
        mending.Clamp(worker + "the level", info.Level, 1, 2 * top + 1);
        mending.Clamp(worker + "the speed level", info.MovingSpeedLevel, 0, top);
        mending.Clamp(worker + "the load level", info.LoadingLevel, 0, top);
    }
    return mending.Text();
}

std::string Repair(int, std::vector<WorkerUnlockInfo>& unlocks) {
    Mending mending;
    mending.DropIf(unlocks, [](const WorkerUnlockInfo& info) { return UnknownWorker(info.ID); });
    mending.DropRepeated(unlocks, &WorkerUnlockInfo::ID, "worker");
    for (WorkerUnlockInfo& info : unlocks) {
        // The last advertisement hires the worker, and the count goes with it.
        const int most = std::max(Tables().FindRefWorker(info.ID)->AdCostCnt - 1, 0);
        // With AdCostCnt 3 the count may be 0 to 2. With 1 or less only 0 is left.
        mending.Clamp(fmt::format("worker {}: the advertisements watched", info.ID), info.viewAdCount, 0, most);
    }
    return mending.Text();
}

std::string Repair(int stage, std::vector<PenInfo>& pens) {
    Mending mending;
    // A pen stays only if some size of it has a row in this stage. TopPenSize is then at least 1
    // further down, so the range of the size is valid.
    mending.DropIf(pens, [stage](const PenInfo& info) {
        return TopPenSize(stage, info.ID) ? "" : fmt::format("pen {} is unknown", info.ID);
    });
    mending.DropRepeated(pens, &PenInfo::ID, "pen");
    for (PenInfo& info : pens) {
        const std::string pen = fmt::format("pen {}: ", info.ID);
        mending.Clamp(pen + "the size", info.Size, 1, TopPenSize(stage, info.ID));
        mending.Clamp(pen + "the zookeeper level", info.ZooKeeperLevel, 0, Define::ZooKeeperTopLevel);
    }
    return mending.Text();
}

std::string Repair(int stage, UnlockInfo& info) {
    Mending mending;
    // In a stage without zones the range is 0 to 0, and the record falls back to no zone unlocked.
    mending.Clamp("the highest zone", info.ID, 0, TopZone(stage));
    return mending.Text();
}

std::string Repair(int stage, TriggerSaveData& data) {
    Mending mending;
    // Walked by hand because entries are erased on the way: erase returns the next entry, and only
    // a kept one is stepped over. Map keys are unique, so there are no repeats to drop.
    for (auto due = data.SaveData.begin(); due != data.SaveData.end();) {
        const RefTriggerGuide* zone = Tables().GetRefTriggerGuide(stage, due->first);
        if (!zone) {
            mending.Dropped(fmt::format("zone {} is unknown", due->first));
            due = data.SaveData.erase(due);
            continue;
        }
        // The debt cannot exceed the zone's price: with a Cost of 500, a saved 800 becomes 500 and
        // -5 becomes 0. The casts give both ends the type of the saved money.
        mending.Clamp(fmt::format("zone {}: the money still to pay", due->first), due->second, std::int64_t(0),
                      std::int64_t(std::max(zone->Cost, 0)));
        ++due;
    }
    return mending.Text();
}

std::string Repair(int, std::vector<MarketingInfo>& skills) {
    Mending mending;
    mending.DropIf(skills, [](const MarketingInfo& info) {
        return Tables().FindRefMarketingList(info.ID) ? "" : fmt::format("marketing skill {} is unknown", info.ID);
    });
    mending.DropRepeated(skills, &MarketingInfo::ID, "marketing skill");
    for (MarketingInfo& info : skills) {
        // Two lookups lead to the levels: the skill's row names a MarketingSkillInfoID, and that
        // id has the list. Five entries allow levels 0 to 5, and without a list only 0 remains.
        const auto* levels =
            Tables().FindRefMarketingSkillInfo(Tables().FindRefMarketingList(info.ID)->MarketingSkillInfoID);
        mending.Clamp(fmt::format("marketing skill {}: the level", info.ID), info.SkillLevel, 0,
                      levels ? int(levels->size()) : 0);
    }
    return mending.Text();
}

// The three levels share one fixed top, so neither the stage nor a table is asked.
std::string Repair(int, Define::PlayerInfo& levels) {
    Mending mending;
    constexpr int kTop = Define::PlayerInfo::MAX_SKILL_LEVEL;
    mending.Clamp("the speed level", levels.speedLevel, 0, kTop);
    mending.Clamp("the capacity level", levels.capacityLevel, 0, kTop);
    mending.Clamp("the bonus level", levels.bonusLevel, 0, kTop);
    return mending.Text();
}

std::string Repair(int, std::vector<BoostInfo>& boosts) {
    Mending mending;
    mending.DropIf(boosts, [](const BoostInfo& info) -> std::string {
        const RefTriggerBuffList* row = Tables().FindRefTriggerBuffList(info.boostRefId);
        if (!row) return fmt::format("boost {} is unknown", info.boostRefId);
        // A known id is not enough: the saved type must also match that of the row.
        if (row->TriggerBuffType != int(info.boostType))
            return fmt::format("boost {} is not of type {}", info.boostRefId, int(info.boostType));
        return "";
    });
    // Repeats are judged by type, not by boostRefId. Two different boosts of one type therefore
    // count as repeated, and the first stays.
    mending.DropRepeated(
        boosts, [](const BoostInfo& info) { return int(info.boostType); }, "a boost of type");
    return mending.Text();
}

std::string Repair(int stage, StarPassInfo& info) {
    Mending mending;
    mending.Clamp("the star level", info.level, 0, TopStarPassLevel(stage));
    // Only the lower end can take effect, as no int lies above the upper one.
    mending.Clamp("the star points", info.starPoint, 0, std::numeric_limits<int>::max());
    mending.DropRepeated(info.listRewardConfirm, &StarPassRewardConfirm::level, "the claim of star level");
    return mending.Text();
}

}  // namespace Game::RecordRepair
