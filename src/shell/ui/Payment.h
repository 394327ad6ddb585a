#pragma once

#include <cstdint>
#include <string_view>

#include "shell/ui/Widgets.h"

/// The three ways to pay in a panel, and the wallet that two of them draw on.
namespace Shell {

/// Gold is always shortened; diamonds are in some panels (1.2K) and not in others (1200).
enum class DiamondText { Short, Digits };

/// Shows the wallet in the two labels, now and for as long as `owner` lives.
void FollowWallet(const Engine::Tracked* owner, LabelRef money, LabelRef diamonds, DiamondText style);

/// Runs `onChange` at each change of the gold or the diamonds, until StopWatchingWallet or the owner's end.
void WatchWallet(const Engine::Tracked* owner, const std::function<void()>& onChange);
void StopWatchingWallet(const Engine::Tracked* owner);

// False, and nothing is taken, when there is too little.
bool TrySpendGold(std::int64_t price);
bool TrySpendDiamonds(int price);

/// Shows a rewarded advertisement. Any other ending than the reward is explained in a message box.
void RequestRewardedAd(Engine::Callback<> onRewarded);

/// Adds the star points that the configuration holds under `key`.
void AddStarPoints(std::string_view key);

/// The buttons of one upgrade. Any of them may be missing.
struct PriceButtons {
    ButtonRef gold, diamond, ad;
    LabelRef goldText, diamondText;
    ObjectRef max;  ///< stands in their place at the last level
    DiamondText style = DiamondText::Short;

    /// Gold is greyed out while it is short, and the advertisement replaces diamonds that are short.
    void Offer(std::int64_t goldCost, int gemCost) const;
    void OfferDiamondsOnly(int gemCost) const;
    void ShowMax() const;
};

}  // namespace Shell
