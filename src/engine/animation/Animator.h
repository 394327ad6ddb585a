#pragma once

#include <utility>
#include <vector>

#include "engine/animation/ClipDriver.h"

namespace Engine {

/// Is always in one state, a clip of its set: the default one, the one it was told to play, or the one
/// that the set's transitions choose from its parameters. It keeps its state while it is inactive.
class Animator : public ClipDriver {
public:
    float m_startShare = 0;  ///< of the default clip, so that neighbours do not move in step

    /// From its start, also when it is playing. A state that the set lacks is logged; without a set the
    /// state is only remembered.
    void Play(NameHash state);
    bool IsInState(NameHash state) const;

    /// Parameters read 0 until they are set.
    void SetInteger(NameHash parameter, int value) { SetFloat(parameter, float(value)); }
    int GetInteger(NameHash parameter) const { return int(GetFloat(parameter)); }
    void SetFloat(NameHash parameter, float value);
    float GetFloat(NameHash parameter) const;
    /// Stays set until a transition uses it.
    void SetTrigger(NameHash trigger) { SetFloat(trigger, 1); }
    bool IsTriggerSet(NameHash trigger) const { return GetFloat(trigger) != 0; }

private:
    void ChooseClip() override;

    NameHash m_requested;
    std::vector<std::pair<NameHash, float>> m_parameters;
};

/// Plays single clips on request, and holds the last pose when one ends.
class ClipPlayer : public ClipDriver {
public:
    bool m_playOnEnable = false;

    /// From the start: the set's default clip, or the named one.
    void Play();
    void Play(NameHash clip);
    /// Puts the parts back to rest.
    void Stop();
    /// Back to the start of the clip, if there is one.
    void Rewind();
    bool IsPlaying() const { return !HasEnded(); }
    bool IsPlaying(NameHash clip) const;

private:
    void OnEnable() override;
};

}  // namespace Engine
