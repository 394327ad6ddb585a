#pragma once

#include <vector>

#include "foundation/core/Singleton.h"

class PooledSceneObject;
class SceneObjectPool;

namespace Game {

/// Shows a guest's mood over its head for a moment.
class GuestEmoji : public Engine::Component {
public:
    using Variants = std::vector<Engine::Ref<Engine::Object>>;

    Variants m_heartEmojis, m_frownEmojis, m_angryEmojis;
    float m_hideTime = 2;  ///< seconds

    void ShowHeartEmoji() { Show(m_heartEmojis); }
    void ShowFrownEmoji() { Show(m_frownEmojis); }
    void ShowAngryEmoji() { Show(m_angryEmojis); }
    void Hide();
    /// Shows one variant at random, or hides them all.
    static void SetEmoji(const Variants& variants, bool isActive);

private:
    void OnCreate() override { Hide(); }
    void OnDisable() override { CancelCalls("Hide"); }
    void Show(const Variants& variants);
};

class EmojiManager : public Singleton<EmojiManager> {
public:
    Engine::Ref<SceneObjectPool> m_smilePool;

    PooledSceneObject& GetSmile();

private:
    void OnFirstFrame() override;
};

}  // namespace Game
