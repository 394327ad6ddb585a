#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace Engine {

/// A handle to a value that changes over time. A tween starts by itself, takes its starting value at its
/// first step, goes on while its object is inactive, and ends with its owner. Every operation does nothing
/// once it has ended. Durations are seconds, and the ease is OutQuad unless noted.
///
///     Tween::Scale(gift, Vec3(1), 0.3f).SetEase(Ease::OutBack).OnComplete(this, &Gift::Open);
class Tween {
public:
    enum class Loop { Restart, Yoyo };
    static constexpr int kForever = -1;

    Tween() = default;

    static Tween Value(const Tracked* owner, float from, float to, float duration, std::function<void(float)> apply);
    static Tween IntValue(const Tracked* owner, int from, int to, float duration, std::function<void(int)> apply);
    /// Only waits; give it an OnComplete.
    static Tween Wait(const Tracked* owner, float duration);

    // The target owns these.
    static Tween Move(Object& target, Vec3 to, float duration);
    static Tween LocalMove(Object& target, Vec3 to, float duration);
    static Tween Scale(Object& target, Vec3 to, float duration);
    /// To Euler angles in degrees, the short way round; when relative, by those angles, however large.
    static Tween LocalRotate(Object& target, Vec3 degrees, float duration);
    /// A move with `jumps` arcs of the given height along y.
    static Tween Jump(Object& target, Vec3 to, float height, int jumps, float duration);
    static Tween LocalJump(Object& target, Vec3 to, float height, int jumps, float duration);
    /// Swings out by `punch` and dies down. `elasticity`, 0 to 1, is how far it swings to the other side.
    static Tween PunchScale(Object& target, Vec3 punch, float duration, int vibrations = 10, float elasticity = 1);
    /// Jitters and dies down. Each jolt goes against the one before, give or take `randomness` degrees.
    static Tween ShakeScale(Object& target, Vec3 strength, float duration, int vibrations = 10, float randomness = 90);

    /// An empty, linear timeline. The tweens given to it are played by it and no longer by themselves.
    static Tween Sequence(const Tracked* owner);
    Tween Append(Tween step) const;
    /// Starts together with the last step appended.
    Tween Join(Tween step) const;
    Tween AppendInterval(float duration) const;
    Tween AppendCallback(std::function<void()> callback) const;

    Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    Tween SetDelay(float seconds) const;
    /// The end value counts from the starting value.
    Tween SetRelative() const;
    Tween IgnoreTimeScale() const;
    /// Stays when complete, so that it can be restarted.
    Tween KeepWhenComplete() const;
    Tween OnComplete(Callback<> callback) const;
    template <class Owner, class Function>
    Tween OnComplete(Owner* owner, Function function) const {
        return OnComplete(Callback<>(owner, std::move(function)));
    }

    /// Neither ended nor killed.
    bool IsActive() const;
    bool IsPlaying() const;
    Tween Pause() const;
    Tween Play() const;
    /// Back to the starting values, paused.
    void Rewind() const;
    void Restart() const;
    /// Jumps to the end and calls back. An endless loop has no end.
    void Complete() const;
    /// Ends where it is, without calling back.
    void Kill() const;

    static void CompleteAll(const Tracked& owner);
    static void PauseAll(const Tracked& owner);
    static void KillAll(const Tracked& owner);

    struct State;

private:
    explicit Tween(const std::shared_ptr<State>& state) : m_state(state) {}

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<State> m_state;
};

}  // namespace Engine
