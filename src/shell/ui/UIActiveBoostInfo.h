#pragma once

#include "foundation/data/Define.h"
#include "shell/ui/Widgets.h"

namespace Game {

/// A chip on the display that counts a running boost down.
class UIActiveBoostInfo : public Engine::Component {
public:
    /// How one kind looks. The builder sets the icon and the colour.
    struct UIBoostInfo {
        ImageRef background, icon;
        Engine::Color color;

        void SetActive(bool isActive) const;
    };

    UIBoostInfo m_boostInfoSpeed, m_boostInfoPickup, m_boostInfoSpeedWorker, m_boostInfoPickupWorker,
        m_boostInfoSpeedGuest;
    LabelRef m_remainTimeText;
    ImageRef m_boostImageBackground;  ///< the chip's own image when not set

    void Init();
    void SetBoostInfo(Define::eBoostType boostType, float remainTime);

private:
    void OnCreate() override { Init(); }
    void OnLateUpdate() override;

    float m_remainTime = 0;  ///< seconds
    bool m_isInit = false;
};

}  // namespace Game
