#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "toolkit/storage/Inventory.h"

namespace Wrenfield::StackyardEngine::Interactables {

/// A trigger that takes a price from a visitor who stands in it: items from his stack while there are any,
/// and the rest from the resource's counter. What is paid stays paid when he leaves.
///
/// One stack at a time is the visitor: the last to come in. He is inside while any collider of his object is, and
/// the comings and goings of other stacks do not stop his payment.
class Unlocker : public Engine::Component {
public:
    static constexpr int VISUAL_FEEDBACK_SPAWN_RATE_MAX = 40;

    Engine::Event<> _onUnlocked;
    Engine::Ref<Engine::Ui::Label> _resourceCountText;
    Engine::Ref<Engine::Ui::Image> _progressBar;
    std::shared_ptr<Items::ItemDefinition> _requiredResource;  ///< its Variable says how much the visitor has
    int _requiredResourceAmount = 0;
    Engine::Ease _spendingSpeedCurve = Engine::Ease::Linear;
    float _spendingDuration = 0;  ///< seconds for a whole price
    /// Asks the price again rather than hiding. A price of 0 is met once in a visit.
    bool _workMultipleTimes = false;
    /// How often a payment from the counter shows a flying item: at every step at the maximum, and at every
    /// 40th at 1.
    int _visualFeedbackSpawnRate = 0;
    float _jumpHeight = 0;
    float _jumpDuration = 0;  ///< seconds
    Engine::Ref<Engine::Object> _jumpPoint;

    /// Starts a new price, of which nothing is paid.
    void SetRequiredResource(int requiredResource);
    void StopSpending();

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    Engine::Routine CheckInventory(Engine::Ref<Storage::Inventory> visitor);
    /// `x` is the sum paid so far.
    void SpendMoney(int x);
    void TakeFromVisitor(int amount);
    void SendFlying(Items::Item& item) const;
    void ShowProgress(float share) const;
    void Complete();

    Engine::Ref<Storage::Inventory> _inventory;  ///< the visitor's
    int _visitorColliders = 0;                   ///< of the visitor's object, inside
    Engine::Tween _spendingTween;
    Engine::RoutineHandle _cor;
    int _collectedResource = 0;
    int _spawnCount = 0;
};

/// Raises its event at the given count of calls, and at every call after it.
class MultipleUnlocker : public Engine::Component {
public:
    int _unlockerCount = 2;
    Engine::Event<> _onUnlocked;

    void Unlock() {
        if (++_currentUnlocked >= _unlockerCount) _onUnlocked.Raise();
    }

private:
    int _currentUnlocked = 0;
};

}  // namespace Wrenfield::StackyardEngine::Interactables
