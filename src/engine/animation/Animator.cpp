/*
 * Decides which clip a ClipDriver plays: Animator by states, parameters and transitions,
 * ClipPlayer by direct request. Setting a parameter only marks a choice as due, and ChooseClip
 * makes it when the driver next advances.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

void Animator::Play(NameHash state) {
    m_requested = state;
    if (!m_clips) return;
    const int clip = m_clips->Find(state);
    if (clip < 0) return Log::Error("{}: asked to play a state that its clips lack", GetObject().Path());
    Start(clip);
}

bool Animator::IsInState(NameHash state) const {
    if (!m_clips) return state == m_requested;
    // Until the first frame has chosen a clip, the default one counts as the current state.
    const int current = CurrentClip() >= 0 ? CurrentClip() : m_clips->defaultClip;
    return current >= 0 && m_clips->Find(state) == current;
}

void Animator::SetFloat(NameHash parameter, float value) {
    const auto stored = std::ranges::find(m_parameters, parameter, &std::pair<NameHash, float>::first);
    if (stored != m_parameters.end() && stored->second == value) return;
    if (stored == m_parameters.end()) {
        m_parameters.emplace_back(parameter, value);
    } else {
        stored->second = value;
    }
    ChooseAgain();
}

float Animator::GetFloat(NameHash parameter) const {
    for (const auto& [name, value] : m_parameters) {
        if (name == parameter) return value;
    }
    return 0;
}

void Animator::ChooseClip() {
    if (!m_clips) return;
    if (CurrentClip() < 0) {
        Start(m_clips->defaultClip);
        SkipTo(m_startShare);
    }
    // The first rule that fits wins. Start makes another choice due, so a chain of transitions
    // takes one step a frame.
    for (const ClipSet::Transition& rule : m_clips->transitions) {
        if (rule.from >= 0 && rule.from != CurrentClip()) continue;
        const float value = GetFloat(rule.parameter);
        if (rule.isTrigger && value != 0) {
            // Cleared before the start, or the next choice would fire it again.
            SetFloat(rule.parameter, 0);
            return Start(rule.to);
        }
        // A range rule skips the clip it leads to, which would otherwise restart at each choice.
        if (!rule.isTrigger && rule.to != CurrentClip() && value >= rule.min && value <= rule.max)
            return Start(rule.to);
    }
}

void ClipPlayer::Play() {
    if (m_clips) Start(m_clips->defaultClip);
}

void ClipPlayer::Play(NameHash clip) {
    // An unknown name gives -1, which stops the current clip.
    if (m_clips) Start(m_clips->Find(clip));
}

void ClipPlayer::Stop() {
    Start(-1);
    Pose();
}

void ClipPlayer::Rewind() {
    SkipTo(0);
    Pose();
}

bool ClipPlayer::IsPlaying(NameHash clip) const {
    return IsPlaying() && m_clips->Find(clip) == CurrentClip();
}

void ClipPlayer::OnEnable() {
    ClipDriver::OnEnable();
    if (m_playOnEnable) Play();
}

}  // namespace Engine
