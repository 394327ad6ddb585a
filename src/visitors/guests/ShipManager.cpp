/*
 * Runs the ship as one endless routine: sail to the dock, land guests through GuestManager, sail
 * off, cool down, repeat. StartShip keeps the handle so that a second routine is not begun while
 * one runs. Load must come before the start if the configured values are to apply to the whole
 * first trip.
 */
#include "visitors/guests/ShipManager.h"

#include "engine/core/Time.h"
#include "foundation/data/CReferenceManager.h"
#include "visitors/guests/GuestManager.h"
#include "visitors/guests/MarketingManager.h"

using namespace Engine;
using Define::eMarketingSkillType;

namespace {

constexpr float kRestAfterSailing = 1;  ///< seconds

}  // namespace

void ShipManager::OnCreate() {
    Singleton::OnCreate();
    if (IsDuplicate()) return;
    for (Object* model : listShip) model->SetActive(false);
}

void ShipManager::Load() {
    const Game::CReferenceManager& tables = Game::CReferenceManager::Instance();
    baseTotalGuests = tables.GetCommonConfig<int>("TotalGuests");
    guestSpawnInterval = float(tables.GetCommonConfig<int>("GuestsSpawnInterval"));
    maxGuestsPerBatch = tables.GetCommonConfig<int>("MaxGuestsPerBatch");
    cooldownTime = float(tables.GetCommonConfig<int>("CooldownTime"));
    shipSpeed = float(tables.GetCommonConfig<int>("ShipSpeed"));
}

void ShipManager::SetStartShip(bool isStartShip) {
    m_isStartShip = isStartShip;
    if (isStartShip) StartShip();
}

void ShipManager::StartShip() {
    if (!m_sailing.IsRunning()) m_sailing = StartRoutine(coSailForEver());
}

Routine ShipManager::coSailForEver() {
    while (true) {
        co_await coSail(startPoint->Position(), dockPoint->Position(), false);
        isDocked = true;
        const float guests =
            MarketingManager::Instance().Factor(eMarketingSkillType::SHIP_SIZE) * float(baseTotalGuests);
        // Rounded up, so a fraction adds a whole guest: 25 with a factor of 1.1 is 27.5 and lands
        // 28.
        co_await GuestManager::Instance().SpawnGuestsRoutine(int(std::ceil(guests)), maxGuestsPerBatch,
                                                             guestSpawnInterval);
        isDocked = false;
        co_await coSail(dockPoint->Position(), endPoint->Position(), true);
        co_await Seconds{cooldownTime};
    }
}

Object* ShipManager::ShowModel() const {
    if (listShip.empty()) return nullptr;
    const Game::RefMarketingSkillInfo* size =
        MarketingManager::Instance().GetSkillInfobyType(eMarketingSkillType::SHIP_SIZE);
    // Value2 counts models from 1. With three models, 5 is clamped to 3 and picks index 2; without
    // the skill, 1 picks index 0.
    Object* shown = listShip[std::clamp(size ? size->Value2 : 1, 1, int(listShip.size())) - 1];
    for (Object* model : listShip) model->SetActive(model == shown);
    return shown;
}

Routine ShipManager::coSail(Vec3 from, Vec3 to, bool vanishes) {
    // The model is chosen afresh for each leg, so a size bought while docked shows when the ship
    // leaves.
    const Ref<Object> model = ShowModel();
    // A distance of 50 at speed 5 takes 10 seconds. Equal points give 0, which skips the loop and
    // its division.
    const float journey = glm::distance(from, to) / shipSpeed;
    for (float elapsed = 0; elapsed < journey; elapsed += Time::DeltaTime()) {
        if (model) model->SetPosition(Lerp(from, to, elapsed / journey));
        co_await NextFrame{};
    }
    // The loop stops short of the exact end point, so it is set here.
    if (model) model->SetPosition(to);
    if (model && vanishes) model->SetActive(false);
    co_await Seconds{kRestAfterSailing};
}
