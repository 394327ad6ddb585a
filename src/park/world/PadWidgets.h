#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine::Ui {
class Image;
class Label;
class Slider;
}  // namespace Engine::Ui

namespace Game {

/// What lies on an unlock pad: a picture and a text.
class Canvas_Unlock : public Engine::Component {
public:
    Engine::Ref<Engine::Ui::Image> m_icon;
    Engine::Ref<Engine::Ui::Label> m_text;

    void Setting(Engine::Ui::Image& icon, Engine::Ui::Label& text);
};

/// The same with a bar.
class Canvas_UnlockLevel : public Canvas_Unlock {
public:
    Engine::Ref<Engine::Ui::Slider> m_slider;

    void ChangeSlider(float value);
};

/// A zone's price and how much of it is paid.
class Canvas_UnlockMoney : public Canvas_Unlock {
public:
    Engine::Ref<Engine::Ui::Slider> m_slider;

    void ChangeText(const std::string& text);
    void ChangeSlider(float value);
    /// Slides there, or jumps there while the widget is hidden.
    void ChangeSliderTween(float value);
    void StartSlideTween(float target, float duration);

private:
    void OnDisable() override;
    Engine::Routine coSlide(float target, float duration);

    Engine::RoutineHandle m_slide;
    float m_sliderValue = 0;  ///< the last that was asked for
};

/// The zookeeper button of a pen.
class Canvas_ZooKeeper : public Engine::Component {
public:
    Engine::Event<> onClick;

    void OnClickZooKeeper() { onClick.Raise(); }
};

}  // namespace Game
