#pragma once

#include <string>
#include <vector>

#include "foundation/core/Singleton.h"

/// Opens a stage's panels, each above all that were opened before it, and closes them.
class PanelPopupManager : public Singleton<PanelPopupManager> {
public:
    /// Also stops the keeper. A panel that is open already comes to the front.
    void OpenPopup(Engine::Object* panel);
    /// Loads the panel if need be.
    void OpenPopup(std::string_view name);
    /// Only a registered panel opens; null for any other.
    Engine::Object* OpenPanel(std::string_view name);
    template <class T>
    T* OpenPanel(std::string_view name) {
        const Engine::Object* panel = OpenPanel(name);
        return panel ? panel->GetComponent<T>() : nullptr;
    }

    void ClosePopup(Engine::Object* panel);
    void ClosePopup(std::string_view name);

    /// Blocks the screen with "Canvas_ProgressBar": for `delay` seconds, or with 0 until it is closed.
    void OpenTouchDefence(float delay);
    void CloseTouchDefence();

    /// The message box, whose texts are terms. It has an OK button only with `onOk`, which decides whether the box
    /// closes.
    void OpenCommonPopup(const std::string& title, const std::string& msg, Engine::Callback<> onClose,
                         Engine::Callback<> onOk, const std::string& textOk);
    void OpenCommonPopup(const std::string& msg, Engine::Callback<> onClose = {});
    void CloseCommonPopup();

    /// Nothing without a promotion.
    void OpenPromotion();

    /// Shows registered panels as they are, without stopping the keeper.
    void OpenPanels(const std::vector<std::string>& names);
    // Both count the in-game display as a panel.
    void CloseAllPopups();
    bool IsPopupOpen() const;

private:
    static constexpr int kFirstSortingOrder = 100;

    int sortingOrderCounter = kFirstSortingOrder;
};

/// Marks the layer that blocks the screen. Its builder covers the screen with an image that blocks the pointer.
class UILodingTouchDefence : public Engine::Component {};
