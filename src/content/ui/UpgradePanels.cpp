/*
 * Builds the panels where the player pays for improvements: the keeper's levels, workers,
 * marketing, the premium pen and the zookeeper. Workers and marketing are long lists, so
 * FillOffice sets up a recycling list and hands it a template that builds one cell. The other
 * panels build their content directly. AddPrices supplies the payment buttons nearly everywhere,
 * and the builders copy its results into the fields of their slot or popup. ReadOfficePictures
 * looks up the pictures named in the worker and marketing tables, apart from any panel.
 */
#include "content/ui/UpgradePanels.h"

#include <fmt/format.h>

#include "content/ui/Kit.h"
#include "foundation/data/CReferenceManager.h"
#include "shell/ui/Payment.h"
#include "shell/ui/UICageUpgrade.h"
#include "shell/ui/UIMarketing.h"
#include "shell/ui/UIMarketingSlot.h"
#include "shell/ui/UIPlayerLevelUp.h"
#include "shell/ui/UIWorker.h"
#include "shell/ui/UIWorkerSlot.h"
#include "shell/ui/UIZooKeeper.h"

using namespace Engine;
using namespace Content::Kit;
using Define::ePlayerLevel;

namespace Content {
namespace {

// Pips in a row for the keeper, the workers and marketing. The zookeeper has its own count below.
constexpr int kPips = 5;
constexpr int kZookeeperPips = 4;
constexpr float kCardWidth = 612;
// This and the next height serve both the cells and the lists that hold them, so a change reaches
// both.
constexpr float kUpgradeCardHeight = 200;  ///< room for one price above another
constexpr float kWorkerCardHeight = 270;
constexpr Vec2 kPriceSize{176, 80};

/// The three ways to pay, for the caller to place or to line up.
Shell::PriceButtons AddPrices(Node parent, Spot diamondOrAdSpot, Spot goldSpot) {
    const PriceButton diamond = AddPriceButton(parent, Pay::Diamond, diamondOrAdSpot);
    const PriceButton ad = AddPriceButton(parent, Pay::Ad, diamondOrAdSpot);
    const PriceButton gold = AddPriceButton(parent, Pay::Gold, goldSpot);
    // The result is ordered gold, diamond, advertisement, unlike the order of creation. The last
    // field stays empty: the advertisement's label is not passed on, and a caller that needs it
    // must look it up.
    return {gold.button, diamond.button, ad.button, gold.label, diamond.label, {}};
}

// Takes the place of the prices when nothing is left to buy. Callers give it the spot of the
// prices, and the returned object hides tag and crown together.
Object& AddMaxMark(Node parent, Spot spot) {
    Object& mark = AddBox(parent, "Max", spot);
    Ui::Image& tag = AddTag(mark, Center(0, -12, 160, 52), kAmber);
    AddTerm(tag, "Max", Fill(14, 2, 14, 4), Outlined(30));
    AddIcon(mark, "UI/Icon/crown", Center(0, 32, 56, 56));
    return mark;
}

/// A picture on a patch of sky at the left of an upgrade's card.
Ui::Image& AddEmblem(Node card, std::string_view picture) {
    return AddIcon(AddWell(card, Left(18, 0, 140, 140)), picture, Fill(10));
}

/// A person from the chest up, standing on the lower edge of a coloured patch.
Ui::Image& AddPortrait(const Ui::Image& well, std::string_view picture) {
    const float side = well.GetElement().Size().x - 8;
    return AddIcon(well, picture, Bottom(0, 0, side, side));
}

// Builds one of the keeper's three upgrade cards and returns its slot. Emblem, text and prices
// share the width: the emblem ends at 158, the text runs from 176 to 408, and the prices start at
// 612 - 18 - 176 = 418.
Game::UIPlayerLevelSlot& AddKeeperLevel(Node column, ePlayerLevel level, std::string term, std::string_view picture) {
    Ui::Image& card = AddCard(column, Sized(kCardWidth, kUpgradeCardHeight));
    auto& slot = card.GetObject().AddComponent<Game::UIPlayerLevelSlot>();
    slot.eLevel = level;
    slot.animLevelUp = AddBump(AddEmblem(card, picture), 0.3f);
    AddTerm(card, std::move(term), Left(176, 36, 232, 76), Ink(34, TextAlign::Start));
    slot.m_playerLevels = AddPips(card, kPips, Left(176, -28, 226, 42)).lit;

    // Two places for prices, one above the other: the upper spans 16 to 96 from the top and the
    // lower 102 to 182. The slot gets both, so it can choose where a price stands.
    slot.transUp = AddBox(card, "Upper", TopRight(18, 16, kPriceSize.x, kPriceSize.y));
    slot.transDown = AddBox(card, "Lower", BottomRight(18, 18, kPriceSize.x, kPriceSize.y));
    const Spot price = Sized(kPriceSize.x, kPriceSize.y);
    // The three prices are built in the upper box on one spot, and the lower box starts empty. The
    // slot must move or hide buttons before two of them can be seen at once.
    const Shell::PriceButtons prices = AddPrices(slot.transUp, price, price);
    slot.btnCurrency = prices.gold;
    slot.btnDia = prices.diamond;
    slot.btnAd = prices.ad;
    slot.txtCurrency = prices.goldText;
    slot.txtDia = prices.diamondText;
    slot.m_maxLevelObject = AddMaxMark(card, Right(18, 0, kPriceSize.x, kPriceSize.y));
    return slot;
}

// Sets up what the worker and marketing panels have in common, through their shared base.
// `cellHeight` must equal the height that the cell's builder gives its root: the list is told the
// height separately, and a mismatch would make cells overlap or leave gaps.
void FillOffice(UIListPanel& panel, std::string titleTerm, Template cell, float cellHeight) {
    const Modal modal = AddModal(panel.GetObject(), std::move(titleTerm), kLargestModal);
    const Wallet wallet = AddWallet(modal.body);
    panel.btnClose = modal.close;
    panel.textMoney = wallet.gold;
    panel.textDiamond = wallet.diamonds;
    panel.myScroller = AddRecyclingList(modal.body, Fill(0, kWalletHeight, 0, 0));
    // Stored as a recipe. The panel makes cells from it and reuses them, so a cell must not be
    // tied to one row of data while it is built.
    panel.uiSlot = std::move(cell);
    panel.m_cellViewSize = cellHeight;
}

void ReadPicture(std::string_view folder, std::string_view name) {
    // The result is dropped, so the call matters only for what the lookup itself does. Folder and
    // name are joined with a slash.
    Sprite::Find(fmt::format("{}/{}", folder, name));
}

// One line of a worker's card: icon, term and pips. The pips are 34 high in a line of 42, and the
// offset of 4 centres them. The result holds both rows, the empty pips and the lit ones.
Pips AddWorkerSkill(Node card, std::string_view picture, std::string term, float y, Color color) {
    AddIcon(card, picture, TopLeft(172, y, 42, 42));
    AddTerm(card, std::move(term), TopLeft(220, y, 184, 42), Ink(24, TextAlign::Start, kSoftInk));
    return AddPips(card, kPips, TopRight(18, y + 4, 186, 34), color);
}

void BuildWorkerCell(Object& cell) {
    Ui::Element::Of(cell).SetSize({kCardWidth, kWorkerCardHeight});
    auto& slot = cell.AddComponent<UIWorkerSlot>();
    // One patch colour for each rarity. The slot picks among them when it is given a worker.
    slot.profileNormalColor = Color::Hex(0xd5f2c8);
    slot.profileRareColor = Color::Hex(0xbfe3fb);
    slot.profileEpicColor = Color::Hex(0xdcc8f7);
    slot.profileLegendColor = Color::Hex(0xffdf8a);

    Ui::Image& card = AddCard(cell, Fill());
    slot.profileBackground = AddWell(card, TopLeft(18, 18, 140, 140));
    slot.profileIcon = AddPortrait(*slot.profileBackground, "");
    slot.m_levelUpEffect = AddBump(slot.profileBackground);
    slot.textName = AddText(card, "", TopLeft(174, 16, 230, 48), Ink(34, TextAlign::Start));
    // Shared by the level and the "for hire" tag, so the two must take turns.
    const Spot status = TopRight(20, 16, 184, 48);
    slot.textLevel = AddText(card, "", status, Ink(30, TextAlign::End));

    // The second line starts 46 below the first and ends at 114 + 42 = 156, above the price row,
    // which begins at 270 - 18 - 80 = 172.
    const Pips speed = AddWorkerSkill(card, "UI/Icon/speed", "StatSpeed", 68, kGreen);
    slot.listMovingSpeedBackground = speed.empty;
    slot.listMovingSpeed = speed.lit;
    const Pips capacity = AddWorkerSkill(card, "UI/Icon/capacity", "StatCapacity", 114, kAmber);
    slot.listLoadingBackground = capacity.empty;
    slot.listLoading = capacity.lit;

    const Spot priceRow = Bottom(0, 18, 576, kPriceSize.y);
    // Everything for a worker not yet hired hangs from this box, and everything for a hired one
    // from the "Hired" box below. Both use the same price row, so the slot should show one of
    // them.
    slot.goLock = AddBox(card, "For hire");
    AddTerm(AddTag(slot.goLock, status, kSand), "WorkerForHire", Fill(14, 2, 14, 4), Ink(24));
    // Three prices side by side fill the row: 3 * 186 + 2 * 9 = 576.
    const Spot third = Sized(186, kPriceSize.y);
    const Shell::PriceButtons hire = AddPrices(AddRow(slot.goLock, priceRow, 9), third, third);
    slot.btnUnlockGold = hire.gold;
    slot.btnUnlockDia = hire.diamond;
    slot.btnUnlcokAD = hire.ad;
    slot.textUnlockGoldNum = hire.goldText;
    slot.textUnlockDiaNum = hire.diamondText;
    // AddPrices does not return this label, so it is found under the button. Inactive objects are
    // included, or the search would miss it while the button is switched off.
    slot.textUnlockADNum = hire.ad->GetObject().GetComponentInChildren<Ui::Label>(Search::IncludeInactive);

    slot.goUnlock = AddBox(card, "Hired");
    // Sized for two prices: 2 * 283 + 10 = 576. There are three buttons in the row, so the slot
    // must keep one of them hidden for the rest to fit.
    const Spot half = Sized(283, kPriceSize.y);
    const Shell::PriceButtons upgrade = AddPrices(AddRow(slot.goUnlock, priceRow, 10), half, half);
    slot.btnUpgradeGold = upgrade.gold;
    slot.btnUpgradeDia = upgrade.diamond;
    slot.btnUpgradeAD = upgrade.ad;
    slot.textUpgradeGoldNum = upgrade.goldText;
    slot.textUpgradeDiaNum = upgrade.diamondText;
    // Lies over the whole price row of a hired worker, whose buttons should then be hidden.
    slot.btnMAX = AddMaxMark(slot.goUnlock, priceRow);
}

void BuildMarketingCell(Object& cell) {
    Ui::Element::Of(cell).SetSize({kCardWidth, kUpgradeCardHeight});
    auto& slot = cell.AddComponent<UIMarketingSlot>();
    Ui::Image& card = AddCard(cell, Fill());
    slot.skillIcon = AddEmblem(card, "");
    slot.m_levelUpAnimation = AddBump(slot.skillIcon, 0.3f);
    slot.textLevel = AddText(AddTag(card, BottomLeft(38, 12, 100, 38)), "", Fill(8, 0, 8, 2), Ink(24));

    // Description and pips take 116 + 6 + 40 = 162 of the column's 176.
    Ui::Layout& column = AddColumn(card, Left(174, 0, 234, 176), 6);
    slot.textDescription = AddText(column, "", Sized(234, 116), Ink(26, TextAlign::Start));
    // The pips have a box of their own, so the slot can hide the row as a whole as well as light
    // single pips.
    slot.m_starObject = AddBox(column, "Levels", Sized(234, 40));
    slot.m_starActiveObjects = AddPips(slot.m_starObject, kPips, Fill(), kAmber).lit;

    const Spot price = Sized(kPriceSize.x, kPriceSize.y);
    // Room for two prices, 80 + 6 + 80 = 166 of 170. As with the workers, one of the three has to
    // be hidden.
    const Spot priceColumn = Right(18, 0, kPriceSize.x, 170);
    const Shell::PriceButtons prices = AddPrices(AddColumn(card, priceColumn, 6), price, price);
    slot.btnGold = prices.gold;
    slot.btnDia = prices.diamond;
    slot.btnAD = prices.ad;
    slot.textGoldNum = prices.goldText;
    slot.textDiaNum = prices.diamondText;
    slot.btnMAX = AddMaxMark(card, priceColumn);
}

// A card with a picture, a term and four pips. It is 112 high, so the two calls at 222 and 346
// leave a gap of 12 between them.
Pips AddZookeeperSkill(Node body, std::string_view picture, std::string term, float y, Color color) {
    Ui::Image& card = AddCard(body, Top(0, y, 572, 112));
    AddIcon(card, picture, Left(18, 0, 78, 78));
    AddTerm(card, std::move(term), Left(110, 0, 250, 88), Ink(30, TextAlign::Start));
    return AddPips(card, kZookeeperPips, Right(20, 0, 180, 42), color);
}

}  // namespace

void BuildKeeperLevels(Object& root) {
    // The three cards and their gaps need 3 * 200 + 2 * 14 = 628 of the modal's 740.
    const Modal modal = AddModal(root, "KeeperTitle", {kLargestModal.x, 740});
    auto& panel = root.AddComponent<Game::UIPlayerLevelUp>();
    panel.btnClose = modal.close;
    panel.m_colorLv1to5 = kGreen;
    panel.m_colorLv6to10 = kBlue;
    panel.m_colorLv11to15 = kPurple;

    Ui::Layout& column = AddColumn(modal.body, Fill(), 14);
    panel.m_speedLevelSlot = AddKeeperLevel(column, ePlayerLevel::SPEED, "StatSpeed", "UI/Icon/speed");
    panel.m_pickupLevelSlot = AddKeeperLevel(column, ePlayerLevel::PICKUP, "StatCapacity", "UI/Icon/capacity");
    panel.m_revenueLevelSlot = AddKeeperLevel(column, ePlayerLevel::REVENUE, "StatRevenue", "UI/Icon/revenue");
    // The same three slots again, as a list. It must be filled after the named fields that it
    // copies.
    panel.m_playerLevelSlots = {panel.m_speedLevelSlot, panel.m_pickupLevelSlot, panel.m_revenueLevelSlot};
}

// Cells get their pictures from these tables and not from the builders, so the names are gathered
// here. The tables must be loaded before the call. A marketing skill is walked level by level, as
// every level names its own icon, and a name that several levels share is looked up again each
// time.
void ReadOfficePictures() {
    const Game::CReferenceManager& tables = Game::CReferenceManager::Instance();
    for (const auto& [id, row] : tables.GetRefWorker()) ReadPicture("UI/WorkerProfile", row.ProfileAssetID);
    for (const auto& [id, levels] : tables.GetRefMarketingSkillInfo()) {
        for (const Game::RefMarketingSkillInfo& level : levels) ReadPicture("UI/IconKMT", level.IconAssetID);
    }
}

void BuildWorkers(Object& root) {
    // The constant passed here is the one that BuildWorkerCell uses for its root.
    FillOffice(root.AddComponent<UIWorker>(), "WorkersTitle", {"Worker", BuildWorkerCell}, kWorkerCardHeight);
}

void BuildMarketing(Object& root) {
    FillOffice(root.AddComponent<UIMarketing>(), "MarketingTitle", {"Skill", BuildMarketingCell}, kUpgradeCardHeight);
}

void BuildPremiumPen(Object& root) {
    const Modal modal = AddModal(root, "PremiumPenTitle", {620, 730});
    AddIcon(modal.body, "UI/Picture/premium_pen", Top(0, 0, 522, 377));
    AddTerm(modal.body, "PremiumPenText", Top(0, 386, 550, 124), Ink(28));
    const PriceButton diamond = AddPriceButton(modal.body, Pay::Diamond, BottomLeft(0, 6, 278, 100));

    auto& popup = root.AddComponent<UICageUpgrade>();
    popup.btnClose = modal.close;
    popup.btnDiamond = diamond.button;
    popup.textDiamond = diamond.label;
    // Only the button is kept. Its label stays as AddPriceButton made it, whereas the diamond
    // price is handed to the popup to write.
    popup.btnAD = AddPriceButton(modal.body, Pay::Ad, BottomRight(0, 6, 278, 100)).button;
}

void BuildZookeeper(Object& root) {
    const Modal modal = AddModal(root, "ZookeeperTitle", {620, 700});
    auto& popup = root.AddComponent<UIZooKeeper>();
    popup.btnClose = modal.close;

    Ui::Image& well = AddWell(modal.body, TopLeft(0, 4, 200, 200));
    AddPortrait(well, "UI/WorkerProfile/zookeeper");
    // The bump is on the patch, and the portrait is its child, so they move as one.
    popup.m_levelUpAnimation = AddBump(well);
    popup.textLevel = AddText(modal.body, "", TopRight(0, 10, 348, 64), Ink(48, TextAlign::Start));
    AddTerm(modal.body, "ZookeeperHint", TopRight(0, 76, 348, 124), Ink(26, TextAlign::Start, kSoftInk));

    const Pips tips = AddZookeeperSkill(modal.body, "UI/Icon/revenue", "ZookeeperTips", 222, kAmber);
    popup.listPropertyBackground = tips.empty;
    popup.listProperty = tips.lit;
    const Pips viewing = AddZookeeperSkill(modal.body, "UI/Icon/clock", "ZookeeperViewing", 346, kBlue);
    popup.listStandingTimeBackground = viewing.empty;
    popup.listStandingTime = viewing.lit;

    // No row or column here, so the spots count: diamond and advertisement share the left corner,
    // with gold at the right. The popup must show at most one of the first two.
    const Shell::PriceButtons prices = AddPrices(modal.body, BottomLeft(0, 6, 278, 100), BottomRight(0, 6, 278, 100));
    popup.btnUpgradeGold = prices.gold;
    popup.btnUpgradeDia = prices.diamond;
    popup.btnUpgradeAD = prices.ad;
    popup.textUpgradeGoldNum = prices.goldText;
    popup.textUpgradeDiaNum = prices.diamondText;
    // Stands in the middle, between and partly over the two price spots, so the prices should be
    // hidden when it is shown.
    popup.btnMAX = AddMaxMark(modal.body, Bottom(0, 6, 278, 100));
}

}  // namespace Content
