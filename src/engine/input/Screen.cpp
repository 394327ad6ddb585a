/*
 * Keeps the screen's size, scale and covered margins in one system, which the window and platform
 * set and the rest reads.
 */
#include "engine/input/Screen.h"

#include "engine/core/System.h"

namespace Engine::Screen {
namespace {

struct ScreenState : System {
    Vec2 size = kReferenceSize;
    float scale = 1;
    Vec2 unsafeLeftBottom, unsafeRightTop;
};

}  // namespace

Vec2 Size() {
    return GetSystem<ScreenState>().size;
}

float Scale() {
    return GetSystem<ScreenState>().scale;
}

Rect SafeArea() {
    const ScreenState& screen = GetSystem<ScreenState>();
    return {screen.unsafeLeftBottom, screen.size - screen.unsafeRightTop};
}

void Resize(Vec2 devicePixels) {
    if (devicePixels.x <= 0 || devicePixels.y <= 0) return;
    ScreenState& screen = GetSystem<ScreenState>();
    // The tighter side sets the scale: 1440 x 1920 gives min(2, 1.5) = 1.5 and a size of 960 x
    // 1280, so the spare width becomes extra room. The max below keeps rounding from taking the
    // size under the reference.
    screen.scale = std::min(devicePixels.x / kReferenceSize.x, devicePixels.y / kReferenceSize.y);
    screen.size = glm::max(devicePixels / screen.scale, kReferenceSize);
}

void SetUnsafeMargins(Vec2 leftBottom, Vec2 rightTop) {
    ScreenState& screen = GetSystem<ScreenState>();
    screen.unsafeLeftBottom = leftBottom;
    screen.unsafeRightTop = rightTop;
}

}  // namespace Engine::Screen
