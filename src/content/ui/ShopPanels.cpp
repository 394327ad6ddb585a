/*
 * Builds the shop, the promotion popup and the star pass. The shop and the promotion show the same
 * four package cards, made by AddPackages, and the shop adds a grid of diamond packs below them in
 * its scrolling column. The star pass puts fixed headings above a scrolling list whose rows come
 * from a template, and both take their horizontal places from the Track constants, so that
 * headings and rewards line up. Prices, titles and quantities start blank and belong to the
 * components whose fields are filled here.
 */
#include "content/ui/ShopPanels.h"

#include <fmt/format.h>

#include "content/ui/Kit.h"
#include "shell/ui/UIPromotion.h"
#include "shell/ui/UIShop.h"
#include "shell/ui/UIStarPass.h"
#include "shell/ui/UIStarPassSlot.h"

using namespace Engine;
using namespace Content::Kit;
using Define::eStarPassType;

namespace Content {
namespace {

// Shared by the packages, the diamond section and the star pass rungs. The grid and the tracks are
// measured to fill it exactly, so it can't change alone.
constexpr float kCardWidth = 612;
constexpr int kDiamondPacks = 6;

// Puts the long scroll component on the same object as the scroll column. Callers add their cards
// to its Content().
LongScrollView& AddLongScroll(Node parent, Spot spot, float spacing) {
    return AddScrollColumn(parent, spot, spacing).GetObject().AddComponent<LongScrollView>();
}

// The shop

void AddBuyButton(UIShopCard& card, Spot spot) {
    card.btnBuy = AddButton(card, Tone::Green, spot);
    card.txtPrice = AddText(card.btnBuy, "", Fill(14, 6, 14, 12), Outlined(30));
}

// `assetId` serves twice, as the object's name and as the picture's: "ad1" loads "UI/Shop/ad1".
// The icon's patch ends at 16 + 190 = 206 and the texts start at 612 - 18 - 372 = 222.
UIShopPackage& AddPackage(Node column, const std::string& assetId, Color color) {
    Object& card = AddCard(column, Sized(kCardWidth, 244)).GetObject();
    card.SetName(assetId);
    auto& package = card.AddComponent<UIShopPackage>();
    package.imgIcon = AddIcon(AddWell(card, Left(16, 0, 190, 212), color), "UI/Shop/" + assetId, Fill(4));
    package.txtTitle = AddText(card, "", TopRight(18, 14, 372, 48), Ink(34, TextAlign::Start));
    package.txtDescription = AddText(card, "", TopRight(18, 60, 372, 84), Ink(24, TextAlign::Start, kSoftInk));
    AddBuyButton(package, BottomRight(18, 16, 372, 80));
    return package;
}

// The items of a braced list are evaluated from left to right, so the cards enter the column in
// the order written, which is also the order of the fields they fill.
PackageCards AddPackages(Node column) {
    constexpr Color kRose = Color::Hex(0xffdcd5);
    return {AddPackage(column, "ad1", kSky), AddPackage(column, "ad2", kRose),
            AddPackage(column, "premiumpass", kPremiumTrack), AddPackage(column, "vippass", kVipTrack)};
}

/// `number` counts from 1, the smallest.
UIShopCurrency& AddDiamondPack(Node grid, int number) {
    // Two cards of 299 and a gap of 14 make the full width of 612, which is what gives the grid
    // two columns.
    Object& card = AddCard(grid, Sized(299, 262)).GetObject();
    auto& pack = card.AddComponent<UIShopCurrency>();
    Ui::Image& well = AddWell(card, Top(0, 14, 269, 146));
    pack.imgIcon = AddIcon(well, fmt::format("UI/Shop/diamonds_{}", number), Left(2, 0, 146, 146));
    pack.txtQuantity = AddText(well, "", Right(6, -6, 112, 56), Outlined(40));
    // The tag for the extra amount. The plus is a picture, so the text beside it needs only the
    // figure.
    Ui::Image& badge = AddTag(card, TopRight(8, 8, 116, 44), kRed);
    AddIcon(badge, "UI/Icon/plus", Left(12, 1, 24, 24));
    pack.txtSales = AddText(badge, "", Fill(36, 0, 10, 2), Outlined(26));
    AddBuyButton(pack, Bottom(0, 16, 269, 80));
    return pack;
}

/// As tall as the shop's viewport, so that it stays at the top when every package has been bought.
void AddDiamondSection(UIShop& shop, Node column) {
    // The height is the sum of its contents: 72 for the heading and its gap, then three rows of
    // 262 with two gaps of 14, or 72 + 786 + 28 = 886. More packs in another row would need a
    // taller section.
    Object& section = AddBox(column, "Diamonds", Sized(kCardWidth, 886));
    AddTerm(AddTag(section, Top(0, 4, 340, 56), kBlue), "ShopDiamonds", Fill(20, 2, 20, 4), Outlined(32));
    Ui::Layout& grid = AddColumn(section, Fill(0, 72, 0, 0), 14);
    grid.m_kind = Ui::Layout::Kind::Grid;
    // Slot 0 holds pack 1, so a slot's index is one less than the number in its picture's name.
    for (int number = 1; number <= kDiamondPacks; ++number) shop.m_diamondSlots.push_back(AddDiamondPack(grid, number));
    shop.m_diamondSection = section;
}

// The star pass: a rail of levels, and a column for each track

struct Track {
    // Stored in each reward of the track, so that the item knows which pass it belongs to.
    eStarPassType type;
    const char* term;
    const char* badge;
    Color color;
    // Left edge of the column, used by the heading and by the rewards below it. Columns of 174
    // stand 180 apart, and the last one ends at 438 + 174 = 612.
    float x;
};

constexpr float kTrackWidth = 174;
constexpr float kHeadingHeight = 256;
constexpr float kRungHeight = 176;
constexpr Track kFree{eStarPassType::FREE, "Free", "UI/Icon/pass_free", kFreeTrack, 78};
constexpr Track kPremium{eStarPassType::PREMIUM, "Premium", "UI/Icon/pass_premium", kPremiumTrack, 258};
constexpr Track kVip{eStarPassType::VIP, "VIP", "UI/Icon/pass_vip", kVipTrack, 438};

// Builds one reward with the parts for all its states at once: the claim button, a pale cover, a
// check and a lock. The item receives them as separate objects, to be shown as its state demands.
// The cover comes after the icon and amount, and the check and lock after the cover, so that these
// two are not dimmed by it.
UIStarPassItem& AddReward(Node rung, const Track& track) {
    Object& cell = AddCard(rung, Left(track.x, 0, kTrackWidth, kRungHeight)).GetObject();
    auto& item = cell.AddComponent<UIStarPassItem>();
    item.starPassType = track.type;
    AddWell(cell, Fill(8), track.color);
    item.imgIcon = AddIcon(cell, "", TopLeft(14, 16, 68, 68));
    item.textQuantity = AddText(cell, "", TopRight(8, 40, 84, 44), Ink(30));

    // The button is inset by 4 from the bottom of the cell. The box inside it is shifted by -4 and
    // has the cell's own size, 174 by 176, so that it lies exactly over the cell.
    item.btnConfirm = AddTermButton(cell, Tone::Green, "PassClaim", Bottom(0, 4, 162, 80));
    // The whole cell takes the button's taps.
    AddBox(item.btnConfirm, "Reach", Bottom(0, -4, kTrackWidth, kRungHeight))
        .AddComponent<Ui::Group>()
        .m_blocksPointer = true;

    item.objCover = AddWell(cell, Fill(8), Color::Hex(0xffffff, 0.66f)).GetObject();
    item.objConfirm = AddIcon(cell, "UI/Icon/check", BottomRight(8, 8, 62, 62)).GetObject();
    item.objLock = AddIcon(cell, "UI/Icon/lock", TopRight(4, 2, 44, 44)).GetObject();
    return item;
}

// Used as the template of the star pass rows, so it sets the size of its root itself.
void BuildRung(Object& rung) {
    Ui::Element::Of(rung).SetSize({kCardWidth, kRungHeight});
    auto& slot = rung.AddComponent<UIStarPassSlot>();
    // The rail is 12 longer than the rung, while the list leaves gaps of 10. Each piece reaches 6
    // past both ends, so neighbours overlap by 2 and the line looks unbroken. Its centre, 31 + 6 =
    // 37, is also that of the star, -2 + 39.
    AddBox(rung, "Rail", Left(31, 0, 12, kRungHeight + 12)).AddComponent<Ui::Image>().m_color = Color::Hex(0xe6d2a6);
    slot.textLevel =
        AddText(AddIcon(rung, "UI/Icon/star", Left(-2, 2, 78, 78)), "", Center(0, -4, 50, 40), Outlined(26));
    slot.freeItem = AddReward(rung, kFree);
    slot.premiumItem = AddReward(rung, kPremium);
    slot.vipItem = AddReward(rung, kVip);
}

/// The track's name over its ticket.
Object& AddHeading(Node body, const Track& track) {
    Ui::Image& heading = AddWell(body, TopLeft(track.x, kWalletHeight, kTrackWidth, kHeadingHeight), track.color);
    AddTerm(heading, track.term, Top(0, 4, 160, 44), Ink(28));
    AddIcon(heading, track.badge, Top(0, 52, 116, 116));
    AddIcon(heading, "UI/Icon/check", Bottom(0, 22, 56, 56));
    return heading.GetObject();
}

// References to the parts of an offer that the panel fills, hides or listens to.
struct PassOffer {
    Object& earlier;  ///< what the earlier stages hold for it
    Ui::Label& gold;
    Ui::Label& diamonds;
    Ui::Button& buy;
};

/// Covers a heading's ticket until the pass is owned.
PassOffer AddPassOffer(Node heading) {
    Object& earlier = AddWell(heading, Top(0, 48, 162, 120), kWhite).GetObject();
    AddTerm(earlier, "PassEarlierParks", Top(0, 0, 154, 56), Ink(22, TextAlign::Center, kSoftInk));
    const auto addAmount = [&](std::string_view icon, float y) -> Ui::Label& {
        AddIcon(earlier, icon, TopLeft(30, y, 30, 30));
        return AddText(earlier, "", TopLeft(68, y, 88, 30), Ink(24, TextAlign::Start));
    };
    return {earlier, addAmount("UI/Icon/coin", 54), addAmount("UI/Icon/diamond", 86),
            AddTermButton(heading, Tone::Amber, "PassUnlock", Bottom(0, 4, 166, 80))};
}

}  // namespace

void BuildShop(Object& root) {
    const Modal modal = AddModal(root, "ShopTitle", kLargestModal);
    const Wallet wallet = AddWallet(modal.body);
    auto& shop = root.AddComponent<UIShop>();
    shop.btnClose = modal.close;
    shop.txtMoney = wallet.gold;
    shop.txtDiamond = wallet.diamonds;
    shop.m_rectGold = wallet.goldIcon;
    shop.m_rectDiamond = wallet.diamondIcon;
    // The view is stored before its Content() is used. Packages go in first and diamonds after
    // them, which sets their order in the column.
    shop.longScrollView = AddLongScroll(modal.body, Fill(0, kWalletHeight, 0, 0), 14);
    shop.m_packageCards = AddPackages(shop.longScrollView->Content());
    AddDiamondSection(shop, shop.longScrollView->Content());
}

void BuildPromotion(Object& root) {
    const Modal modal = AddModal(root, "PromotionTitle", {kLargestModal.x, 790});
    AddRays(modal.body, Top(0, -14, 210, 210)).m_color = kAmber;
    Pulse(AddIcon(modal.body, "UI/Icon/gift", Top(0, 20, 140, 140)));
    auto& popup = root.AddComponent<UIPromotion>();
    popup.btnClose = modal.close;
    popup.m_packageCards = AddPackages(AddColumn(modal.body, Fill(0, 184, 0, 0), 14));
}

void BuildStarPass(Object& root) {
    const Modal modal = AddModal(root, "StarPassTitle", kLargestModal);
    auto& panel = root.AddComponent<UIStarPass>();
    panel.btnClose = modal.close;
    panel.spriteGold = Sprite::Load("UI/Icon/coins");
    panel.spriteDiamond = Sprite::Load("UI/Icon/diamond");
    panel.m_clipFreeReward = {"reward_gold"};
    // The premium and VIP rewards share one clip.
    panel.m_clipPremiumReward = panel.m_clipVipReward = {"reward_diamond"};

    const Wallet wallet = AddWallet(modal.body);
    panel.txtMoney = wallet.gold;
    panel.txtDiamond = wallet.diamonds;
    panel.m_rectGold = wallet.goldIcon;
    panel.m_rectDiamond = wallet.diamondIcon;
    panel.m_feedbackGoldReward = AddSpring(wallet.goldIcon);
    panel.m_feedbackDiamondReward = AddSpring(wallet.diamondIcon);

    // Stands above the rail, in the strip left of the first track. Its lower edge falls 8 below
    // the headings, just where the list begins.
    AddIcon(modal.body, "UI/WorkerProfile/keeper", TopLeft(-8, kWalletHeight + kHeadingHeight - 80, 88, 88));
    AddHeading(modal.body, kFree);
    const PassOffer premium = AddPassOffer(AddHeading(modal.body, kPremium));
    panel.objPremium = premium.earlier;
    panel.txtPremiumUnclaimedGold = premium.gold;
    panel.txtPremiumUnclaimedDiamond = premium.diamonds;
    panel.btnBuyPremium = premium.buy;
    const PassOffer vip = AddPassOffer(AddHeading(modal.body, kVip));
    panel.objVip = vip.earlier;
    panel.txtVipUnclaimedGold = vip.gold;
    panel.txtVipUnclaimedDiamond = vip.diamonds;
    panel.btnBuyVip = vip.buy;

    panel.longScrollView = AddLongScroll(modal.body, Fill(0, kWalletHeight + kHeadingHeight + 8, 0, 0), 10);
    // Only the recipe for a row is stored. The panel makes the rungs from it, so none exist after
    // this function.
    panel.slotTemplateRT = {"Rung", BuildRung};
}

}  // namespace Content
