#pragma once

#include "engine/scene/Component.h"

class UICommon;

/// Tells the player, in the message box, that a page he asked for cannot be shown, as where there is no
/// browser. One in each scene that has links.
class PageNotice : public Engine::Component {
public:
    /// The scene's own message box. Without one, the panel service's is opened.
    Engine::Ref<UICommon> m_messageBox;

private:
    void OnCreate() override;
    void Tell();
};
