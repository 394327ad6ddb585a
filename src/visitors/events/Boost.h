#pragma once

#include "engine/scene/Component.h"
#include "foundation/data/Define.h"
#include "foundation/toolkit_core/Timer.h"

namespace Game {

struct RefTriggerBuffList;

/// Times the effect of one kind of boost.
class Boost : public Engine::Component {
public:
    Engine::Event<const RefTriggerBuffList&> actionStartBoost, actionEndBoost;
    Engine::Ref<Wrenfield::StackyardEngine::Interactables::Timer> m_boostTimer;  ///< added when not set

    /// An effect that is running starts again at `remainTimeSec`.
    void ApplyBoost(const RefTriggerBuffList& refTriggerBuff, float remainTimeSec);
    /// With the row that it had last; does nothing without one.
    void ApplyBoost(float remainTimeSec);
    Define::eBoostType BoostType() const;

private:
    void OnCreate() override;
    void OnUpdate() override;

    const RefTriggerBuffList* m_refTriggerBuff = nullptr;
    bool m_boostActive = false;
};

}  // namespace Game
