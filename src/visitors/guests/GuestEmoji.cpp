/*
 * Turns the emoji object on with one random variant of a mood, and off again after a delay or when
 * it is created. The manager beside it fills the smile pool on its first frame and hands out
 * objects from it.
 */
#include "visitors/guests/GuestEmoji.h"

#include "engine/core/Random.h"
#include "foundation/core/SceneObjectPool.h"

using namespace Engine;

namespace Game {

void GuestEmoji::Show(const Variants& variants) {
    GetObject().SetActive(true);
    SetEmoji(variants, true);
    CallLater("Hide", m_hideTime, [this] { Hide(); });
}

void GuestEmoji::Hide() {
    // Which variant was picked is not recorded, so all three moods are cleared.
    for (const Variants* mood : {&m_heartEmojis, &m_frownEmojis, &m_angryEmojis}) SetEmoji(*mood, false);
    GetObject().SetActive(false);
}

void GuestEmoji::SetEmoji(const Variants& variants, bool isActive) {
    if (!isActive) {
        for (Object* variant : variants) variant->SetActive(false);
    } else if (!variants.empty()) {
        variants[Random::Int(0, int(variants.size()))]->SetActive(true);
    }
}

PooledSceneObject& EmojiManager::GetSmile() {
    return m_smilePool->Get();
}

void EmojiManager::OnFirstFrame() {
    Singleton::OnFirstFrame();
    if (m_smilePool) m_smilePool->Init();
}

}  // namespace Game
