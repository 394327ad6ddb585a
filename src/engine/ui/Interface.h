#pragma once

#include <optional>
#include <vector>

#include "engine/core/System.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Layer.h"
#include "engine/ui/Pointer.h"

namespace Engine::Ui {

/// Knows the live widgets, settles their layout and hands them the pointer. For the engine's own use.
class Interface : public System {
public:
    /// Sizes travel one level of nesting up or down in each.
    static constexpr int kMaxLayoutPasses = 32;

    void Step(Phase phase) override;

    /// Arranges whatever is dirty.
    void Settle();
    /// The live layers that sort themselves, from the back: world layers first, then by order, then the
    /// longest shown first.
    std::vector<Layer*> SortedLayers();

    Object* HitTest(Vec2 position);
    bool IsPointerOver();

private:
    friend class Widget;
    friend class Layer;

    /// What every widget's arrangement may depend on.
    struct Surroundings {
        Vec2 screenSize;
        Rect safeArea;
        const Localization::Language* language = nullptr;

        bool operator==(const Surroundings&) const = default;
    };

    void AnswerPointer();
    void BeginPress(Component* handler, Vec2 position);
    void ContinuePress(Vec2 position);
    /// Returns the handler that had it.
    Component* EndPress(Vec2 position);

    LiveList<Widget> m_widgets;
    LiveList<Layer> m_layers;
    std::vector<Ref<Widget>> m_dirty;
    Surroundings m_surroundings;
    std::optional<bool> m_pointerOver;  ///< this frame's answer, once asked for
    Ref<Component> m_pressed;           ///< a PointerHandler
    Vec2 m_lastPosition;
};

}  // namespace Engine::Ui
