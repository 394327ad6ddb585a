/*
 * Builds the shop's lists from the reference tables, grants products and draws the promotion on
 * offer. A purchase enters GetItem by its market id; the item slots are granted one at a time,
 * one-time products are recorded, and OnPurchaseSuccess is raised last. Products owned from before
 * come back through Restore, which sets ownership and pays nothing out. Ownership is kept in three
 * item-type fields that the promotion draw reads, and a grant of a matching kind ends the
 * promotion. Lookups find nothing until the first frame has filled the lists.
 */
#include "shell/services/ShopManager.h"

#include "engine/services/Services.h"
#include "engine/storage/SaveFolder.h"
#include "foundation/core/Util.h"
#include "foundation/core/WeightedDraw.h"
#include "foundation/data/CReferenceManager.h"
#include "foundation/storage/EncryptedPreferences.h"
#include "park/economy/GameManager.h"
#include "park/economy/StarPassManager.h"
#include "shell/services/AdManager.h"

using namespace Engine;
using Define::eShopItemType;
using Define::eShopProductType;
using Define::eShopType;
using Define::eStarPassType;

namespace Game {
namespace {

constexpr std::string_view kBought = "Bought";

// Names the saved mark of a bought package. With another prefix, marks saved earlier would no
// longer be found, and a package led by REMOVE_AD would grant its other slots again.
std::string PackageKey(const RefShopProduct& product) {
    return "PackageBought_" + product.MarketID;
}

ShopManager::Products Shelf(eShopType type) {
    auto products = CReferenceManager::Instance().GetRefShopProduct().Where(
        [&](const RefShopProduct& product) { return product.ShopType == int(type); });
    // Stable, so products with an equal ViewOrder keep the order in which the table gave them.
    std::ranges::stable_sort(products, {}, &RefShopProduct::ViewOrder);
    return products;
}

}  // namespace

void ShopManager::OnFirstFrame() {
    const CReferenceManager& tables = CReferenceManager::Instance();
    for (const auto& [id, row] : tables.GetRefShopCategory()) m_listShopCategory.push_back(&row);
    for (const auto& [id, row] : tables.GetRefShopProduct()) m_listShopItemProduct.push_back(&row);
    m_listShopPackageProduct = Shelf(eShopType::PACKAGE);
    m_listShopDiamondProduct = Shelf(eShopType::GEM);

    // Must come after the product list is filled, because FindShopProduct searches that list. An
    // owned id that the table does not hold is skipped.
    for (const std::string& marketId : GetService<Store>().OwnedProducts()) {
        if (const RefShopProduct* product = FindShopProduct(marketId)) Restore(*product);
    }
}

// Writes the fields directly instead of calling the setters, which would also claim star pass
// rewards and could end a promotion. Gold and diamond slots match none of the tests, so they are
// passed over.
void ShopManager::Restore(const RefShopProduct& product) {
    m_listNonConsumableProductBought.push_back(&product);
    for (int item : {product.Item1Type, product.Item2Type, product.Item3Type, product.Item4Type}) {
        const auto type = eShopItemType(item);
        // Both ad-removing types are stored as REMOVE_AD, the only value that IsRemoveAd accepts.
        if (RemovesAds(type)) m_removeAdType = eShopItemType::REMOVE_AD;
        if (type == eShopItemType::STARPASS_PREMIUM) m_starpassPremiumType = type;
        if (type == eShopItemType::STARPASS_VIP) m_starpassVipType = type;
    }
}

const RefShopProduct* ShopManager::FindShopProduct(const std::string& marketId) const {
    const auto product = std::ranges::find(m_listShopItemProduct, marketId, &RefShopProduct::MarketID);
    return product == m_listShopItemProduct.end() ? nullptr : *product;
}

// Granting

void ShopManager::GetItem(const std::string& productId) {
    const RefShopProduct* product = FindShopProduct(productId);
    if (!product) return;
    const std::string& marketId = product->MarketID;
    const bool isPackage = product->ProductType == int(eShopProductType::PACKAGE);

    // Lives until the method returns, so it spans the grants, the saved mark and the listeners of
    // OnPurchaseSuccess.
    const SaveFolder::Batch grant;
    GetItem(eShopItemType(product->Item1Type), product->Item1Amount, marketId);
    bool wasGranted = false;
    // A package led by REMOVE_AD pays its other slots once. The first call reads "NotBought" and
    // grants all four; a later call reads "Bought" and grants only the first. The mark has to be
    // read here, before it is written below. Other products grant all four slots at each call.
    if (isPackage && product->Item1Type == int(eShopItemType::REMOVE_AD)) {
        wasGranted = EncryptedPreferences::LoadString(PackageKey(*product), "NotBought") == kBought;
        if (AdManager::IsValid()) AdManager::Instance().HideBanner();
    }
    if (!wasGranted) {
        GetItem(eShopItemType(product->Item2Type), product->Item2Amount, marketId);
        GetItem(eShopItemType(product->Item3Type), product->Item3Amount, marketId);
        GetItem(eShopItemType(product->Item4Type), product->Item4Amount, marketId);
    }

    if (isPackage) EncryptedPreferences::SaveString(PackageKey(*product), kBought);
    // Other product types are not recorded as owned, so they are not restored at the next start.
    if (isPackage || product->ProductType == int(eShopProductType::STARPASS)) {
        AddNonConsumableProductBought(marketId);
        GetService<Store>().Remember(marketId);
    }
    OnPurchaseSuccess.Raise(marketId);
}

// Grants one slot. A type without a case, NONE included, grants nothing. The amount counts only
// for gold and diamonds.
void ShopManager::GetItem(eShopItemType type, int amount, const std::string& /*marketId*/) {
    switch (type) {
        case eShopItemType::GOLD: GameManager::Instance().AddMoney(amount); break;
        case eShopItemType::DIAMOND: GameManager::Instance().AddDiamond(amount); break;
        case eShopItemType::REMOVE_AD:
        case eShopItemType::REMOVE_FULL_AD: SetRemoveAdType(eShopItemType::REMOVE_AD); break;
        case eShopItemType::STARPASS_PREMIUM: SetStarpassPremiumType(type); break;
        case eShopItemType::STARPASS_VIP: SetStarpassVipType(type); break;
        default: break;
    }
}

// Takes the first product in table order whose first slot has this type, and grants it whole, with
// its other slots and its record. Without a match nothing happens.
void ShopManager::BuyFirst(eShopItemType type) {
    const auto product = std::ranges::find(m_listShopItemProduct, int(type), &RefShopProduct::Item1Type);
    if (product != m_listShopItemProduct.end()) GetItem((*product)->MarketID);
}

void ShopManager::SetRemoveAdType(eShopItemType type) {
    m_removeAdType = type;
    if (RemovesAds(m_promotionShopType)) EndPromotion();
}

void ShopManager::SetStarpassPremiumType(eShopItemType type) {
    m_starpassPremiumType = type;
    StarPassManager::Instance().AllStageClaimUnclaimedRewards(eStarPassType::PREMIUM);
    // Either pass ends a promotion of either pass: gaining premium also withdraws an offer of VIP.
    if (IsPass(m_promotionShopType)) EndPromotion();
}

void ShopManager::SetStarpassVipType(eShopItemType type) {
    m_starpassVipType = type;
    StarPassManager::Instance().AllStageClaimUnclaimedRewards(eStarPassType::VIP);
    if (IsPass(m_promotionShopType)) EndPromotion();
}

void ShopManager::AddNonConsumableProductBought(const std::string& productId) {
    // A product granted twice is listed twice, which does no harm because the lookup only asks for
    // a count above zero.
    if (const RefShopProduct* product = FindShopProduct(productId)) m_listNonConsumableProductBought.push_back(product);
}

bool ShopManager::IsBoughtNonConsumableProduct(const std::string& productId) const {
    return std::ranges::count(m_listNonConsumableProductBought, productId, &RefShopProduct::MarketID) > 0;
}

// Promotions

bool ShopManager::DoPromotionOpen(int unlockZoneId) {
    const int firstZone = CReferenceManager::Instance().PromotionOpenId();
    // With a first zone of 3, zone 2 is refused and zone 3 or any later one may draw. A first zone
    // of 0 or less turns this way of starting off. A running promotion also gives false, so true
    // means a new one.
    if (m_promotionShopType != eShopItemType::NONE || firstZone <= 0 || unlockZoneId < firstZone) return false;
    return OpenPromotionShopId() != eShopItemType::NONE;
}

// A running promotion is returned unchanged, so repeated calls do not draw again. When the draw
// gives nothing the type stays NONE, and the next call tries anew.
eShopItemType ShopManager::OpenPromotionShopId() {
    if (m_promotionShopType != eShopItemType::NONE) return m_promotionShopType;
    Products candidates = CReferenceManager::Instance().ListPromotionProduct();
    // Filters a local copy by the first slot only. An owner of VIP can still be offered premium,
    // as each type is checked against its own field.
    std::erase_if(candidates, [this](const RefShopProduct* product) {
        const auto type = eShopItemType(product->Item1Type);
        return (type == eShopItemType::REMOVE_AD && IsRemoveAd()) ||
               (type == eShopItemType::STARPASS_PREMIUM && IsStarpassPremium()) ||
               (type == eShopItemType::STARPASS_VIP && IsStarpassVip());
    });

    const int ticket = WeightedDraw::DrawTicket(candidates, &RefShopProduct::PromotionRate);
    Util::ShuffleList(candidates);
    // Pick can return null, and then no promotion starts.
    if (const RefShopProduct* drawn = WeightedDraw::Pick(candidates, &RefShopProduct::PromotionRate, ticket)) {
        m_promotionShopType = eShopItemType(drawn->Item1Type);
    }
    return m_promotionShopType;
}

void ShopManager::EndPromotion() {
    // Reset before the event, so that a listener asking for PromotionShopType already gets NONE.
    ResetPromotionShopId();
    OnPromotionShopChanged.Raise(false);
}

}  // namespace Game
