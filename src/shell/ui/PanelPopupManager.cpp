/*
 * Shows and hides the panels that PanelTemplateManager holds and stacks them by a rising counter.
 * The OpenPopup that takes an object does the work for the other ways to open: it raises the
 * panel, activates it and stops the keeper. OpenPanels goes around it and only shows. Closing
 * hides a panel but leaves it registered, so it can be opened again.
 */
#include "shell/ui/PanelPopupManager.h"

#include "engine/ui/Layer.h"
#include "foundation/core/Util.h"
#include "park/economy/GameManager.h"
#include "park/player/PlayerController.h"
#include "shell/services/ShopManager.h"
#include "shell/ui/PanelTemplateManager.h"
#include "shell/ui/UICommon.h"
#include "shell/ui/UIPromotion.h"

using namespace Engine;
using Shell::Show;

namespace {

constexpr std::string_view kTouchDefence = "Canvas_ProgressBar";
constexpr std::string_view kMessageBox = "Canvas_massage";
constexpr std::string_view kCloseTouchDefenceCall = "CloseTouchDefence";

PanelTemplateManager& Registry() {
    return PanelTemplateManager::Instance();
}

}  // namespace

void PanelPopupManager::OpenPopup(Object* panel) {
    if (!panel) return;
    auto& layer = Util::GetOrAddComponent<Ui::Layer>(*panel);
    layer.m_overrideSorting = true;
    // The first panel gets 100 and the next 101. Opening a panel again gives it a fresh number,
    // not its old one.
    layer.m_sortingOrder = sortingOrderCounter++;
    panel->SetActive(true);
    if (PlayerController* keeper = GameManager::Instance().PlayerController()) keeper->Stop();
}

void PanelPopupManager::OpenPopup(std::string_view name) {
    OpenPopup(Registry().GetPopup(name));
}

Object* PanelPopupManager::OpenPanel(std::string_view name) {
    Object* panel = Registry().FindRegistered(name);
    OpenPopup(panel);
    return panel;
}

void PanelPopupManager::ClosePopup(Object* panel) {
    Show(panel, false);
}

void PanelPopupManager::ClosePopup(std::string_view name) {
    ClosePopup(Registry().GetPopup(name));
}

void PanelPopupManager::OpenTouchDefence(float delay) {
    OpenPopup(kTouchDefence);
    if (delay <= 0) return;
    // Without this, the close left from an earlier call would cut the new one short: opened for 5
    // seconds and again at second 3 for 5 more, the block must last until second 8, not 5.
    CancelCalls(kCloseTouchDefenceCall);
    CallLater(kCloseTouchDefenceCall, delay, [this] { CloseTouchDefence(); });
}

void PanelPopupManager::CloseTouchDefence() {
    // A block closed early would otherwise leave its delayed call behind, to hide a block opened
    // later.
    CancelCalls(kCloseTouchDefenceCall);
    ClosePopup(kTouchDefence);
}

void PanelPopupManager::OpenCommonPopup(const std::string& title, const std::string& msg, Callback<> onClose,
                                        Callback<> onOk, const std::string& textOk) {
    // This lookup creates the box at its first use, so its texts are in place before it is shown.
    if (auto* box = Registry().GetPopup<UICommon>(kMessageBox))
        box->SetData(title, msg, std::move(onClose), std::move(onOk), textOk);
    OpenPopup(kMessageBox);
}

void PanelPopupManager::OpenCommonPopup(const std::string& msg, Callback<> onClose) {
    OpenCommonPopup("Notice", msg, std::move(onClose), {}, "OK");
}

void PanelPopupManager::CloseCommonPopup() {
    ClosePopup(kMessageBox);
}

void PanelPopupManager::OpenPromotion() {
    if (Game::ShopManager::Instance().PromotionShopType() == Define::eShopItemType::NONE) return;
    // The result is null when the panel is not registered or has no UIPromotion, and then there is
    // nothing to fill.
    if (auto* popup = OpenPanel<UIPromotion>("Canvas_Promotion")) popup->SetData();
}

void PanelPopupManager::OpenPanels(const std::vector<std::string>& names) {
    for (const std::string& name : names) Show(Registry().FindRegistered(name), true);
}

void PanelPopupManager::CloseAllPopups() {
    // Numbering can start over because the registered panels are all hidden below.
    sortingOrderCounter = kFirstSortingOrder;
    for (const auto& [name, panel] : Registry().GetTemplatePool()) ClosePopup(panel);
}

bool PanelPopupManager::IsPopupOpen() const {
    // Reads each panel's own active flag, and passes over entries that no longer hold an object.
    return std::ranges::any_of(Registry().GetTemplatePool(),
                               [](const auto& entry) { return entry.second && entry.second->IsActiveSelf(); });
}
