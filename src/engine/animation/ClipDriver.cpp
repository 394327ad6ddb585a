/*
 * Runs clips on scene objects: the AnimationSystem holds the enabled drivers, advances each in the
 * animation phase, and poses those without a reach right after. Time and pose are kept apart, so
 * that a figure out of view still chooses clips and sends events while its objects are left alone.
 * Poses are worked out from the rest values that Bind records, not from the previous pose.
 */
#include "engine/animation/ClipDriver.h"

#include <optional>
#include <utility>

#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {
namespace {

// Depth first: a child's whole subtree is searched before its next sibling, and the first match
// wins. The object itself is not tested.
Object* FindBelow(Object& object, std::string_view name) {
    for (Object* child : object.Children()) {
        if (Object* match = child->Name() == name ? child : FindBelow(*child, name)) return match;
    }
    return nullptr;
}

}  // namespace

class AnimationSystem : public System {
public:
    void Step(Phase phase) override {
        if (phase != Phase::Animation) return;
        const float seconds = Time::DeltaTime();
        drivers.ForEach([&](ClipDriver& driver) {
            driver.Advance(seconds);
            if (driver.m_reach <= 0) driver.Pose();
        });
    }

    void PoseWhatIsSeen(const std::optional<Rect>& ground) {
        drivers.ForEach([&](ClipDriver& driver) {
            if (driver.m_reach > 0 && (!ground || Reach(driver).Overlaps(*ground))) driver.Pose();
        });
    }

    LiveList<ClipDriver> drivers;

private:
    // A square on the ground around the object, sized by the larger of its x and z scales; height
    // plays no part. A reach of 2 at scale 1.5, standing at x 10 and z 4, covers x 7 to 13 and z 1
    // to 7.
    static Rect Reach(const ClipDriver& driver) {
        const Affine& toWorld = driver.GetObject().ToWorld();
        const float scale = std::max(glm::length(toWorld.basis[0]), glm::length(toWorld.basis[2]));
        const Vec2 onGround(toWorld.origin.x, toWorld.origin.z);
        return {onGround - driver.m_reach * scale, onGround + driver.m_reach * scale};
    }
};

void ClipDriver::PoseWhatIsSeen(const std::optional<Rect>& ground) {
    if (AnimationSystem* animation = FindSystem<AnimationSystem>()) animation->PoseWhatIsSeen(ground);
}

void ClipDriver::OnEnable() {
    GetSystem<AnimationSystem>().drivers.Add(*this, m_place);
}

// The clip and its time are left as they are, so a driver enabled again can go on from there.
void ClipDriver::OnDisable() {
    GetSystem<AnimationSystem>().drivers.Remove(m_place);
}

void ClipDriver::Start(int clip) {
    m_clip = clip;
    m_time = 0;
    // Counts a restart of the same clip too, so that AdvanceInFull notices it.
    ++m_playCount;
    m_choiceIsDue = true;
}

void ClipDriver::SkipTo(float share) {
    if (m_clip >= 0) m_time = Clamp01(share) * Playing().length;
}

void ClipDriver::Advance(float seconds) {
    // Most play on in a loop without events, with nothing to choose: their time is all that changes.
    if (!m_choiceIsDue && m_clips.get() == m_chosenFrom && m_clip >= 0 && m_speed > 0) {
        const Clip& clip = Playing();
        if (clip.loops && clip.events.empty()) {
            // A step is cut to one length, so a single subtraction is enough to wrap. In a clip of
            // 1 second, 0.9 plus 0.3 gives 1.2 and then 0.2.
            const float to = m_time + std::min(seconds * m_speed, clip.length);
            m_time = to >= clip.length ? to - clip.length : to;
            return;
        }
    }
    AdvanceInFull(seconds);
}

void ClipDriver::AdvanceInFull(float seconds) {
    // The flag is cleared before ChooseClip runs, because a Start in there sets it again for the
    // next frame.
    if (std::exchange(m_choiceIsDue, false) || m_clips.get() != m_chosenFrom) {
        m_chosenFrom = m_clips.get();
        ChooseClip();
    }
    // A speed of zero or below holds the clip where it is; clips do not run backwards.
    if (HasEnded() || !(m_speed > 0)) return;

    const Clip& clip = Playing();
    const float from = m_time;
    const float to = from + std::min(seconds * m_speed, clip.length);
    const bool passesEnd = to >= clip.length;
    m_time = !passesEnd ? to : clip.loops ? to - clip.length : clip.length;

    const unsigned play = m_playCount;
    for (const Clip::Event& event : clip.events) {
        // The start of the step counts and its end does not, so an event on the border of two
        // frames is sent once. When a loop of 1 second goes from 0.9 to 1.2, this takes the events
        // from 0.9 on, and the next line those before 0.2.
        const bool beforeEnd = event.time >= from && (event.time < to || passesEnd);
        const bool afterWrap = passesEnd && clip.loops && event.time < m_time;
        if (beforeEnd || afterWrap) (m_eventTarget ? *m_eventTarget : GetObject()).Send(event.message);
        // The handler has started another clip, so the remaining events and the follower of this
        // one no longer apply.
        if (m_playCount != play) return;
    }
    if (passesEnd && !clip.loops && clip.next >= 0) Start(clip.next);
}

void ClipDriver::Bind() {
    for (const std::string& name : m_clips->parts) {
        // Added even when the object is not found, because Track::part indexes this list.
        Part& part = m_parts.emplace_back();
        Object* object = name == "." ? &GetObject() : FindBelow(GetObject(), name);
        if (!object) continue;
        SpriteRenderer* sprite = object->GetComponent<SpriteRenderer>();
        part = {object, sprite, object->LocalPosition(), object->LocalRotation(), object->LocalScale()};
        part.alpha = sprite ? sprite->m_color.a : 1;
        part.visible = sprite ? sprite->IsEnabled() : object->IsActiveSelf();
    }
}

void ClipDriver::Pose() {
    if (m_clip == m_posedClip && (m_clip < 0 || m_time == m_posedTime)) return;
    // Must come before anything is posed, since Bind takes the objects' present state as rest.
    if (m_parts.empty()) Bind();

    // Parts that the former clip moved and the new one does not would otherwise stay in their last
    // pose.
    if (m_clip != m_posedClip && m_posedClip >= 0) {
        const Clip& before = m_clips->clips[m_posedClip];
        for (const Clip::Track& track : before.tracks) PosePart(m_parts[track.part], before, track, std::nullopt);
    }
    m_posedClip = m_clip;
    m_posedTime = m_time;
    if (m_clip < 0) return;
    for (const Clip::Track& track : Playing().tracks) PosePart(m_parts[track.part], Playing(), track, m_time);
}

void ClipDriver::PosePart(const Part& part, const Clip& clip, const Clip::Track& track,
                          std::optional<float> time) const {
    Object* object = part.object;
    if (!object) return;
    // A channel without keys is not written, which leaves it free for other code. Position and
    // scale go in pairs, where the missing half reads as rest.
    const auto moves = [&](Clip::Channel channel) { return !track.channels[channel].empty(); };
    const auto sample = [&](Clip::Channel channel, float rest) {
        return time ? clip.Sample(track, channel, *time, rest) : rest;
    };
    const bool onGround = m_plane == Plane::Ground;

    if (moves(Clip::kX) || moves(Clip::kY)) {
        const float x = sample(Clip::kX, 0), y = sample(Clip::kY, 0);
        // On the ground a clip's y becomes z, and its pixels become units.
        object->SetLocalPosition(part.position + (onGround ? Vec3(x, 0, y) / Sprite::kPixelsPerUnit : Vec3(x, y, 0)));
    }
    if (moves(Clip::kRotate)) {
        const float angle = glm::radians(sample(Clip::kRotate, 0));
        object->SetLocalRotation(part.rotation * glm::angleAxis(angle, onGround ? kUp : -kForward));
    }
    if (moves(Clip::kScaleX) || moves(Clip::kScaleY)) {
        const float x = sample(Clip::kScaleX, 1), y = sample(Clip::kScaleY, 1);
        object->SetLocalScale(part.scale * (onGround ? Vec3(x, 1, y) : Vec3(x, y, 1)));
    }
    // Multiplies the alpha at rest: 0.5 at rest and 0.5 in the clip give 0.25.
    if (moves(Clip::kAlpha) && part.sprite) part.sprite->m_color.a = part.alpha * sample(Clip::kAlpha, 1);
    if (moves(Clip::kVisible)) {
        const bool visible = sample(Clip::kVisible, part.visible ? 1 : 0) > 0.5f;
        // With a sprite only the renderer is switched, so that parts hanging from this one stay
        // visible.
        if (part.sprite) {
            part.sprite->SetEnabled(visible);
        } else {
            object->SetActive(visible);
        }
    }
}

}  // namespace Engine
