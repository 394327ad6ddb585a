#include "shell/ui/UIPanel.h"

#include "engine/ui/Layer.h"
#include "park/world/CameraManager.h"

using namespace Engine;

void UIPanel::HideAndResumeTour() {
    Hide();
    CameraManager::Instance().PlayReserveFocusObjects();
}

void UIPanel::Detach() {
    GetObject().SetParent(nullptr);
    if (auto* layer = GetComponent<Ui::Layer>()) layer->MarkDirty();
    Ui::RebuildLayout(GetObject());
}
