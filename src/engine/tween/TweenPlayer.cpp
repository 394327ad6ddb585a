/*
 * Rewinds and kills the last tween before building another, so no play starts from half-changed
 * values.
 */
#include "engine/tween/TweenPlayer.h"

namespace Engine {

void TweenPlayer::Replay() {
    Undo();
    if (m_build) m_tween = m_build(GetObject()).KeepWhenComplete();
}

void TweenPlayer::OnEnable() {
    if (m_playOnEnable) Replay();
}

void TweenPlayer::OnDisable() {
    Undo();
}

void TweenPlayer::Undo() {
    m_tween.Rewind();
    m_tween.Kill();
}

}  // namespace Engine
