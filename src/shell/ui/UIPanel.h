#pragma once

#include "shell/ui/Widgets.h"

/// Base of the component on a panel's root. A panel is open while its object is active.
///
/// The builder sets a panel's public fields and registers it as the template "Panels/<name>", with a root that
/// is stretched over its parent. A panel binds the buttons that it has fields for; its header names the handlers
/// that are left to the builder. Labels that it does not write, such as titles, are the builder's too.
class UIPanel : public Engine::Component {
public:
    void Hide() { GetObject().SetActive(false); }

protected:
    /// Hides it and plays the camera tour that was held back while it was open.
    void HideAndResumeTour();
    /// Makes it a root of the scene, which covers the screen by itself.
    void Detach();
};
