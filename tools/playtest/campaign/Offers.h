#pragma once

#include <vector>

#include "playtest/campaign/Hand.h"

namespace Playtest {

/// A hire or an upgrade that gold can buy.
struct Offer {
    std::int64_t price = 0;
    /// The most that it is worth while there are zones to buy, as a share of the next one's price.
    float worth = 0;
    bool givesStars = false;
    Engine::Ref<Engine::Ui::Button> opener;  ///< of the panel that sells it
    Engine::Ref<Engine::Object> place;       ///< where the keeper must be to see the opener; none for anywhere
    std::function<bool(Hand&)> buy;          ///< in the open panel
};

/// What the offices and the zookeepers that are open have for sale, cheapest first.
std::vector<Offer> ListOffers();

}  // namespace Playtest
