#include "shell/ui/UIPanel.h"

#include "engine/ui/Layer.h"
#include "park/world/CameraManager.h"

using namespace Engine;

void UIPanel::HideAndResumeTour() {
    Hide();
    CameraManager::Instance().PlayReserveFocusObjects();
}

void UIPanel::Detach() {
    // Stretched over no parent it would lose its size, without its children following.
    Ui::Element& element = Ui::Element::Of(GetObject());
    element.Place(Ui::Anchor::kCenter, {}, element.Size());
    GetObject().SetParent(nullptr);
    if (auto* layer = GetComponent<Ui::Layer>()) layer->MarkDirty();
    Ui::RebuildLayout(GetObject());
}
