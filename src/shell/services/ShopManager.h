#pragma once

#include <string>
#include <vector>

#include "foundation/core/Singleton.h"
#include "foundation/data/Define.h"

namespace Game {

struct RefShopCategory;
struct RefShopProduct;

/// The catalogue, what the player owns of it, and the promotion on offer. At its first frame it takes the
/// one-time products back from the store, without granting their gold or diamonds again.
class ShopManager : public PersistentSingleton<ShopManager> {
public:
    using Products = std::vector<const RefShopProduct*>;
    using ItemType = Define::eShopItemType;

    Engine::Event<const std::string&> OnPurchaseSuccess;  ///< the market id, once the items are granted
    Engine::Event<bool> OnPromotionShopChanged;           ///< false when a grant ends the promotion

    const std::vector<const RefShopCategory*>& ListShopCategory() const { return m_listShopCategory; }
    // By ViewOrder.
    const Products& ListShopPackageProduct() const { return m_listShopPackageProduct; }
    const Products& ListShopDiamondProduct() const { return m_listShopDiamondProduct; }
    const RefShopProduct* FindShopProduct(const std::string& marketId) const;

    /// Grants a product; nothing for an unknown id.
    void GetItem(const std::string& productId);
    void GetItem(ItemType type, int amount, const std::string& marketId);
    void BuyPremium() { BuyFirst(ItemType::STARPASS_PREMIUM); }
    void BuyVip() { BuyFirst(ItemType::STARPASS_VIP); }

    bool IsRemoveAd() const { return m_removeAdType == ItemType::REMOVE_AD; }
    bool IsStarpassPremium() const { return m_starpassPremiumType == ItemType::STARPASS_PREMIUM; }
    bool IsStarpassVip() const { return m_starpassVipType == ItemType::STARPASS_VIP; }
    // These end a promotion of their kind. A pass also pays out its track of the earlier stages.
    void SetRemoveAdType(ItemType type);
    void SetStarpassPremiumType(ItemType type);
    void SetStarpassVipType(ItemType type);

    void AddNonConsumableProductBought(const std::string& productId);
    bool IsBoughtNonConsumableProduct(const std::string& productId) const;

    /// NONE without a promotion.
    ItemType PromotionShopType() const { return m_promotionShopType; }
    /// Whether reaching this zone has just started a promotion.
    bool DoPromotionOpen(int unlockZoneId);
    /// The current promotion, drawn now among what is not owned if there is none.
    ItemType OpenPromotionShopId();
    void ResetPromotionShopId() { m_promotionShopType = ItemType::NONE; }

    static bool RemovesAds(ItemType type) { return type == ItemType::REMOVE_AD || type == ItemType::REMOVE_FULL_AD; }
    static bool IsPass(ItemType type) { return type == ItemType::STARPASS_PREMIUM || type == ItemType::STARPASS_VIP; }

private:
    void OnFirstFrame() override;

    void Restore(const RefShopProduct& product);
    void BuyFirst(ItemType type);
    void EndPromotion();

    std::vector<const RefShopCategory*> m_listShopCategory;
    Products m_listShopPackageProduct, m_listShopDiamondProduct, m_listShopItemProduct;
    ItemType m_removeAdType = ItemType::NONE;
    ItemType m_starpassPremiumType = ItemType::NONE;
    ItemType m_starpassVipType = ItemType::NONE;
    Products m_listNonConsumableProductBought;
    ItemType m_promotionShopType = ItemType::NONE;
};

}  // namespace Game
