/*
 * Runs values over time for owners, singly or as steps of a sequence. A handle only finds its
 * state; the system's list, or the steps of a sequence, keep that state alive. Each Tweens phase
 * adds the frame's time to the running states and seeks them there. Seeking reads the starting
 * value on first use, works out the round and the eased share, applies it and reports completion.
 * A sequence is itself such a state, whose apply seeks its steps, so time can run forward or back
 * through both alike.
 */
#include "engine/tween/Tween.h"

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/scene/Guarded.h"

namespace Engine {

struct Tween::State {
    /// Sets the value for an eased share of the way.
    using Apply = std::function<void(float)>;
    /// Reads the starting value.
    using Begin = std::function<Apply(bool relative)>;

    struct Step {
        double start;
        std::shared_ptr<State> tween;
    };

    bool IsAlive() const { return !killed && owner; }
    bool IsEndless() const { return loops == kForever; }
    // A loop count below one counts as one round. A delay of 0.5 and three rounds of 2 seconds
    // make 6.5.
    double Length() const { return delay + double(duration) * std::max(loops, 1); }

    /// Goes to `time` seconds from the start, forward or back.
    void Seek(double time) {
        // Step times come from rounded floats, so a last step could stop a hair short of its end
        // and never complete.
        constexpr double kTimeSlack = 1e-6;
        const bool atEnd = !IsEndless() && time >= Length() - kTimeSlack;
        elapsed = atEnd ? Length() : time;
        // The elapsed time is already stored, so a delay runs down although nothing is shown. Once
        // begun, a tween sought back into its delay shows its starting value.
        if (!IsAlive() || (atEnd && complete) || (!atEnd && time < delay && !apply)) return;
        // Reading the start this late lets a sequence step set out from where the step before it
        // left the object. It is read once, so later rounds and restarts use the same start.
        if (!apply) apply = begin(relative);

        const double rounds = duration > 0 ? std::max(time - delay, 0.0) / duration : 0;
        // With a delay of 0.5 and three rounds of 2 seconds, time 5 is 2.25 rounds: round 2, share
        // 0.25. At 6.5 the division gives 3, the start of a round that does not exist, so the end
        // is shown as round 2 at share 1.
        const long round = atEnd ? std::max(loops, 1) - 1 : long(rounds);
        // A sequence's steps and callbacks must all happen, even when a frame jumps over a round's end.
        if (round > lastRound && !steps.empty()) Show(lastRound, 1);
        lastRound = round;
        Show(round, atEnd ? 1 : float(rounds - double(round)));

        complete = atEnd;
        // Applying the value may run a caller's function that kills the tween, hence the second
        // look at IsAlive.
        if (complete && IsAlive()) onComplete();
    }

    void Show(long round, float share) {
        // Odd rounds mirror the share before easing, so the way back retraces the same curve.
        const bool backward = loop == Loop::Yoyo && round % 2 == 1;
        if (IsAlive()) apply(Evaluate(ease, backward ? 1 - share : share, overshoot));
    }

    void SeekSteps(double time) {
        // Later steps are undone first, so that each finds the value it began with.
        for (std::size_t i = steps.size(); i-- > 0;) {
            State& step = *steps[i].tween;
            // Steps that have not begun have nothing to undo. With one-second steps at 0 and 1,
            // going from 1.5 to 0.5 seeks the second to -0.5, which shows its start and clears its
            // completion, and then the first to 0.5.
            if (step.apply && time - steps[i].start < step.elapsed) step.Seek(time - steps[i].start);
        }
        for (std::size_t i = 0; i < steps.size() && IsAlive(); ++i) {
            // Steps are sought directly and not through Advance, which would kill them on
            // completion and leave nothing to run back or repeat.
            if (time >= steps[i].start) steps[i].tween->Seek(time - steps[i].start);
        }
    }

    Ref<const Tracked> owner;
    Begin begin;
    Apply apply;
    Callback<> onComplete;
    std::vector<Step> steps;
    // Where Join places the next step; Append first moves it to the sequence's end.
    double lastStepStart = 0;
    double elapsed = 0;
    float duration = 0;
    float delay = 0;
    float overshoot = kDefaultOvershoot;
    Ease ease = Ease::OutQuad;
    Loop loop = Loop::Restart;
    int loops = 1;
    long lastRound = 0;
    bool relative = false;
    bool unscaled = false;
    bool kept = false;
    bool paused = false;
    bool complete = false;
    bool killed = false;
    bool inSequence = false;
};

namespace {

using State = Tween::State;

void Advance(State& state, double time) {
    Guarded(state.owner, [&] { state.Seek(time); });
    // Checked after the completion callback has run, so a callback that restarts the tween clears
    // the flag and keeps it alive.
    if (state.complete && !state.kept) state.killed = true;
}

class TweenSystem : public System {
public:
    void Step(Phase phase) override {
        if (phase != Phase::Tweens) return;
        // Callbacks may start tweens, which grows the list and can move its storage. Hence the
        // index, and the count taken beforehand: new tweens wait for the next frame. Nothing is
        // erased until the loop is over.
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
            State& state = *tweens[i];
            if (state.paused || state.complete || state.inSequence) continue;
            Advance(state, state.elapsed + (state.unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime()));
        }
        std::erase_if(tweens, [](const auto& state) { return !state->IsAlive() || state->inSequence; });
    }

    // Returns a copy, so that callbacks run while the caller walks it can add tweens to the list.
    std::vector<std::shared_ptr<State>> OwnedBy(const Tracked& owner) const {
        std::vector<std::shared_ptr<State>> owned;
        for (const auto& state : tweens) {
            if (state->owner == &owner && !state->inSequence) owned.push_back(state);
        }
        return owned;
    }

    std::vector<std::shared_ptr<State>> tweens;
};

// The tween is listed at once, but its start is not read yet, so settings chained onto the new
// handle still count.
std::shared_ptr<State> Start(const Tracked* owner, float duration, State::Begin begin) {
    auto state = std::make_shared<State>();
    state->owner = owner;
    state->duration = duration > 0 ? duration : 0;
    state->begin = std::move(begin);
    return GetSystem<TweenSystem>().tweens.emplace_back(std::move(state));
}

struct Property {
    Vec3 (Object::*get)() const;
    void (Object::*set)(Vec3);
};

constexpr Property kPosition{&Object::Position, &Object::SetPosition};
constexpr Property kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Property kLocalScale{&Object::LocalScale, &Object::SetLocalScale};

/// Moves `property` to `to`, in `jumps` arcs of `height`.
std::shared_ptr<State> StartGlide(Object& target, Property property, Vec3 to, float duration, float height = 0,
                                  int jumps = 0) {
    return Start(&target, duration, [=, &target](bool relative) -> State::Apply {
        const Vec3 from = (target.*property.get)();
        const Vec3 end = relative ? from + to : to;
        return [=, &target](float t) {
            // The arc's share runs from 0 to 1 in each jump, and 4 * a * (1 - a) peaks at 1
            // halfway. Two jumps of height 3 at t = 0.25 give a = 0.5 and a lift of 3. Without
            // jumps it stays 0.
            const float arc = glm::fract(t * float(jumps));
            (target.*property.set)(t == 1 ? end : Lerp(from, end, t) + kUp * (4 * height * arc * (1 - arc)));
        };
    });
}

/// Takes the scale from rest through each of `offsets` and back to rest.
std::shared_ptr<State> StartWobble(Object& target, std::vector<Vec3> offsets, float duration) {
    // Rest at both ends guarantees two offsets, so the subtraction of 2 below cannot wrap round
    // even when no offsets are given.
    offsets.insert(offsets.begin(), Vec3(0));
    offsets.emplace_back(0);
    auto state = Start(&target, duration, [offsets, &target](bool) -> State::Apply {
        return [offsets, &target, rest = target.LocalScale()](float t) {
            const float place = Clamp01(t) * float(offsets.size() - 1);
            // Five offsets make four legs: t = 0.6 is place 2.4, leg 2, share 0.4. The limit keeps
            // t = 1 on the last leg, at share 1.
            const std::size_t leg = std::min(std::size_t(place), offsets.size() - 2);
            const float share = Evaluate(Ease::InOutSine, place - float(leg));
            target.SetLocalScale(rest + Lerp(offsets[leg], offsets[leg + 1], share));
        };
    });
    // Each leg is eased by itself, so the whole must run evenly.
    state->ease = Ease::Linear;
    return state;
}

}  // namespace

Tween Tween::Value(const Tracked* owner, float from, float to, float duration, std::function<void(float)> apply) {
    return Tween(Start(owner, duration, [=](bool relative) -> State::Apply {
        return [=](float t) { apply(std::lerp(from, relative ? from + to : to, t)); };
    }));
}

Tween Tween::IntValue(const Tracked* owner, int from, int to, float duration, std::function<void(int)> apply) {
    // The tween itself runs from 0 to 1 and the numbers are blended as doubles, since a float
    // cannot hold every integer above 16777216.
    return Value(owner, 0, 1, duration, [=](float t) { apply(int(std::llround(std::lerp(from, to, double(t))))); });
}

Tween Tween::Wait(const Tracked* owner, float duration) {
    return Value(owner, 0, 0, duration, [](float) {});
}

Tween Tween::Move(Object& target, Vec3 to, float duration) {
    return Tween(StartGlide(target, kPosition, to, duration));
}

Tween Tween::LocalMove(Object& target, Vec3 to, float duration) {
    return Tween(StartGlide(target, kLocalPosition, to, duration));
}

Tween Tween::Scale(Object& target, Vec3 to, float duration) {
    return Tween(StartGlide(target, kLocalScale, to, duration));
}

Tween Tween::Jump(Object& target, Vec3 to, float height, int jumps, float duration) {
    return Tween(StartGlide(target, kPosition, to, duration, height, std::max(jumps, 1)));
}

Tween Tween::LocalJump(Object& target, Vec3 to, float height, int jumps, float duration) {
    return Tween(StartGlide(target, kLocalPosition, to, duration, height, std::max(jumps, 1)));
}

Tween Tween::LocalRotate(Object& target, Vec3 degrees, float duration) {
    return Tween(Start(&target, duration, [=, &target](bool relative) -> State::Apply {
        return [=, &target, from = target.LocalRotation()](float t) {
            // Scaling the angles lets a relative turn of 720 degrees go round twice. The slerp
            // knows only the final orientation, which holds no count of rounds.
            target.SetLocalRotation(relative ? from * Euler(degrees * t) : Slerp(from, Euler(degrees), t));
        };
    }));
}

Tween Tween::PunchScale(Object& target, Vec3 punch, float duration, int vibrations, float elasticity) {
    std::vector<Vec3> offsets;
    for (int i = 0; i < vibrations; ++i) {
        // Four vibrations at elasticity 0.5 give 1, -0.375, 0.5 and -0.125 of the punch.
        offsets.push_back(punch * (1 - float(i) / float(vibrations)) * (i % 2 == 0 ? 1 : -elasticity));
    }
    return Tween(StartWobble(target, std::move(offsets), duration));
}

Tween Tween::ShakeScale(Object& target, Vec3 strength, float duration, int vibrations, float randomness) {
    std::vector<Vec3> offsets;
    Vec3 direction = Random::OnUnitSphere();
    for (int i = 0; i < vibrations; ++i) {
        offsets.push_back(strength * direction * (1 - float(i) / float(vibrations)));
        // Each swing goes the opposite way, turned by a random angle. All are drawn at creation,
        // so every round repeats the same shake.
        direction = Euler(Random::InsideUnitSphere() * randomness) * -direction;
    }
    return Tween(StartWobble(target, std::move(offsets), duration));
}

Tween Tween::Sequence(const Tracked* owner) {
    const std::shared_ptr<State> state = Start(owner, 0, nullptr);
    state->ease = Ease::Linear;
    // Set after creation because it needs the state's address. A shared pointer here would make
    // the state own itself and never be freed.
    state->begin = [self = state.get()](bool) -> State::Apply {
        return [self](float t) { self->SeekSteps(double(t) * self->duration); };
    };
    return Tween(state);
}

// A handle whose tween is dead or gone passes through unchanged, so chained calls on it do
// nothing.
template <class Change>
Tween Tween::With(Change change) const {
    if (const auto state = m_state.lock(); state && state->IsAlive()) change(*state);
    return *this;
}

Tween Tween::Append(Tween step) const {
    return With([](State& state) { state.lastStepStart = state.duration; }).Join(std::move(step));
}

Tween Tween::Join(Tween step) const {
    return With([&](State& state) {
        const auto joined = step.m_state.lock();
        if (!joined) return;
        // From here the sequence drives the step, and the system drops it from its own list.
        joined->inSequence = true;
        state.steps.push_back({state.lastStepStart, joined});
        // The step's length is read now, so its delay, duration and loops must be set before it is
        // joined. After steps of 1 and 2 seconds, joining one of 3 starts it at 1 and makes the
        // length 4.
        state.duration = std::max(state.duration, float(state.lastStepStart + joined->Length()));
    });
}

Tween Tween::AppendInterval(float duration) const {
    return With([&](State& state) { Append(Wait(state.owner, duration)); });
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
    // A wait of no length completes as soon as the sequence reaches it, which fires the callback.
    return With([&](State& state) { Append(Wait(state.owner, 0).OnComplete(state.owner.Get(), std::move(callback))); });
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    return With([&](State& state) {
        state.ease = ease;
        state.overshoot = overshoot;
    });
}

Tween Tween::SetLoops(int count, Loop loop) const {
    return With([&](State& state) {
        state.loops = count;
        state.loop = loop;
    });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](State& state) { state.delay = seconds; });
}

Tween Tween::SetRelative() const {
    return With([](State& state) { state.relative = true; });
}

Tween Tween::IgnoreTimeScale() const {
    return With([](State& state) { state.unscaled = true; });
}

// Otherwise completion kills the tween, and a later Restart finds nothing to act on.
Tween Tween::KeepWhenComplete() const {
    return With([](State& state) { state.kept = true; });
}

Tween Tween::OnComplete(Callback<> callback) const {
    return With([&](State& state) { state.onComplete = std::move(callback); });
}

bool Tween::IsActive() const {
    const auto state = m_state.lock();
    return state && state->IsAlive();
}

bool Tween::IsPlaying() const {
    const auto state = m_state.lock();
    return state && state->IsAlive() && !state->paused && !state->complete;
}

Tween Tween::Pause() const {
    return With([](State& state) { state.paused = true; });
}

Tween Tween::Play() const {
    return With([](State& state) { state.paused = false; });
}

void Tween::Rewind() const {
    With([](State& state) {
        // Seeking a tween of no length to 0 would be seeking its end, and could fire its
        // completion callback.
        if (state.apply && state.Length() > 0) state.Seek(0);
        state.elapsed = 0;
        state.complete = false;
        state.paused = true;
    });
}

void Tween::Restart() const {
    Rewind();
    Play();
}

// Shows the final value and fires the callback, even when paused or still in the delay. An endless
// tween has no end to go to and is left running.
void Tween::Complete() const {
    With([](State& state) {
        if (!state.IsEndless() && !state.complete) Advance(state, state.Length());
    });
}

// Leaves the value where it is and fires no callback. Only the flag is set, so this can be called
// from within a tween's own callback; the system clears the list later.
void Tween::Kill() const {
    With([](State& state) { state.killed = true; });
}

void Tween::CompleteAll(const Tracked& owner) {
    for (const auto& state : GetSystem<TweenSystem>().OwnedBy(owner)) Tween(state).Complete();
}

void Tween::PauseAll(const Tracked& owner) {
    for (const auto& state : GetSystem<TweenSystem>().OwnedBy(owner)) Tween(state).Pause();
}

void Tween::KillAll(const Tracked& owner) {
    for (const auto& state : GetSystem<TweenSystem>().OwnedBy(owner)) Tween(state).Kill();
}

}  // namespace Engine
