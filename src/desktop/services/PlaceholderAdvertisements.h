#pragma once

#include <set>

#include "engine/scene/Object.h"
#include "engine/services/Services.h"

namespace Desktop {

/// Plainly labelled cards that the game draws where a phone would show advertisements. A card is the root object
/// "Advertisement", and its button "Close"; the banner is the root "Banner", below the safe area. What is given while
/// a card shows stays with it: the game behind sees no key and no wheel step of those frames.
class PlaceholderAdvertisements final : public Engine::Advertisements {
public:
    static constexpr float kRewardTime = 5;     ///< seconds for which a rewarded card must stay open
    static constexpr float kBannerHeight = 72;  ///< pixels

    void Step(Engine::Phase phase) override;
    void Start(const std::string& appKey) override;
    void Load(Kind kind, const std::string& unitId) override;
    bool IsReady(Kind kind) const override { return m_loaded.contains(kind); }
    /// Fails while another card is up.
    void Show(Kind kind) override;
    void HideBanner() override;
    void Discard(Kind kind) override { m_loaded.erase(kind); }

private:
    void ShowBanner();
    void CloseCard(Kind kind, bool isRewarded);

    std::set<Kind> m_loaded;
    bool m_isBannerWanted = false;
    Engine::Ref<Engine::Object> m_card, m_banner;
};

}  // namespace Desktop
