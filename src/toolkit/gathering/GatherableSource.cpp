/*
 * Runs the cycle of a source: hits add damage and drop items, full damage makes the visual
 * disappear, and the source is then destroyed or grows back after a pause. Dropped items gather in
 * one shared list, which is announced to listeners after each drop. Whether someone else still
 * holds that list decides the fate of the items when the source is destroyed.
 */
#include "toolkit/gathering/GatherableSource.h"

#include "engine/core/Random.h"
#include "toolkit/helpers/TweenHelper.h"

using namespace Engine;

namespace Wrenfield::StackyardEngine::Gathering {
namespace {

constexpr float kDropJumpPower = 2;    ///< units
constexpr float kDropDuration = 0.3f;  ///< seconds

}  // namespace

void GatherableSource::TakeHit(int amount) {
    const auto& definition = *GatherableDefinition;
    const int maximum = definition.MaxHitPoint();
    // Ignores hits from full damage until the reset in Reappear, so the disappearance starts once
    // per cycle. A maximum of 0 always ends here.
    if (_currentHitPoint >= maximum) return;
    // Limits the amount before adding, so the sum cannot overflow: at 25 of 30, a hit of 10 counts
    // as 5.
    const int damage = _currentHitPoint + std::clamp(amount, -_currentHitPoint, maximum - _currentHitPoint);

    // The new damage is stored before Drop raises its event, so listeners that hit again start
    // from it.
    const std::optional<GatherableReward> reward = definition.Gather(std::exchange(_currentHitPoint, damage), damage);
    if (reward) Drop(*reward);
    const auto& feedback = reward ? definition.ItemSpawnedFeedback : definition.TakeHitFeedback;
    if (definition.UseFeedbacks && feedback) feedback->Play(*_visual);

    if (damage < maximum) return;
    _depleted = true;
    Helpers::TweenHelper::DisappearSlowly(*_visual, definition.DisappearingDuration,
                                          {this, &GatherableSource::OnDisappeared});
}

void GatherableSource::Drop(const GatherableReward& reward) {
    for (int i = 0; i < reward.Amount; ++i) {
        const Vec2 inCircle = Random::InsideUnitCircle();
        // Normalizing puts the landing point on the rim of the circle, not inside it.
        const Vec3 landing =
            Position() + Normalized(Vec3(inCircle.x, 0, inCircle.y)) * GatherableDefinition->ItemSpawnRadius;
        Items::Item& item = reward.ItemPool->GetAt(Position());
        _instantiatedItems->emplace_back(item);
        Helpers::TweenHelper::Jump(item.GetObject(), landing, kDropJumpPower, 1, kDropDuration);
    }
    // Raised once per drop, with the whole list, including earlier items that nobody has taken.
    GatheredItemInstantiated.Raise(_instantiatedItems);
}

void GatherableSource::OnDisappeared() {
    _visual->SetActive(false);
    if (_destroyAfterGathered) return GetObject().Destroy();
    Helpers::TweenHelper::DelayedCall(this, GatherableDefinition->IdleDuration, [this] { Reappear(); });
}

void GatherableSource::Reappear() {
    const auto refresh = [this] {
        _currentHitPoint = 0;
        _depleted = false;
    };
    // The reset is passed on as a callback; until it runs, the source keeps its full damage and
    // takes no hits.
    Helpers::TweenHelper::ShowSlowly(*_visual, Vec3(1), GatherableDefinition->ReappearDuration, {this, refresh});
}

void GatherableSource::OnDestroy() {
    // Another holder of the list still means to take the items, so they are left to it.
    if (_instantiatedItems.use_count() > 1) return;
    for (Items::Item* item : std::exchange(*_instantiatedItems, {})) {
        if (item) item->DestroyComponent();
    }
}

}  // namespace Wrenfield::StackyardEngine::Gathering
