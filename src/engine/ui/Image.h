#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

namespace Engine::Ui {

/// Fills its element with a picture, or with a plain colour when it has none.
class Image final : public Widget {
public:
    enum class Mode {
        Stretch,     ///< as nine slices, if the picture has borders
        KeepAspect,  ///< as large as fits, in the middle
    };
    /// The side from which a partly filled image grows.
    enum class FillFrom { Left, Right, Bottom, Top };

    Sprite m_sprite;
    Color m_color;
    Mode m_mode = Mode::Stretch;
    float m_fillAmount = 1;  ///< the share that is shown; the rest is cut off
    /// Left and right swap where the interface is mirrored.
    FillFrom m_fillFrom = FillFrom::Left;
    /// Whether the picture points along the line of reading, as an arrow to the next thing does, and so is
    /// itself mirrored where the interface is.
    bool m_turnsWithLine = false;

private:
    void Paint(Painter& painter, const PaintState& state) const override;
};

}  // namespace Engine::Ui
