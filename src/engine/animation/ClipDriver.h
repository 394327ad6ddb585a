#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/ClipSet.h"
#include "engine/scene/Component.h"

namespace Engine {

class SpriteRenderer;

/// Plays one clip at a time on the objects below its own, which it finds by name when it first poses them.
/// The base of Animator and ClipPlayer.
class ClipDriver : public Component {
public:
    /// Where a clip's x and y lie: on the ground in units, or on an interface layer in pixels.
    enum class Plane { Ground, Interface };

    std::shared_ptr<const ClipSet> m_clips;
    float m_speed = 1;
    Plane m_plane = Plane::Ground;
    Ref<Object> m_eventTarget;  ///< gets the clips' events as messages; its own object when not set
    /// How far the figure reaches from its object, in units of its own scale. A figure with a reach is posed
    /// only where it is drawn: by PoseWhatIsSeen, when its reach meets the view. Its clips run and send
    /// their events in every frame all the same. At 0 it is posed in every frame, window or not.
    float m_reach = 0;

    /// For whoever is about to draw: poses the figures with a reach that meet `ground` (an x-z box), or all
    /// of them when there is no box.
    static void PoseWhatIsSeen(const std::optional<Rect>& ground);

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// From the clip's start; a negative index stops.
    void Start(int clip);
    int CurrentClip() const { return m_clip; }
    /// Whether a clip that does not loop has come to its end.
    bool HasEnded() const { return m_clip < 0 || (!Playing().loops && m_time >= Playing().length); }
    /// Leaves it at a share of its length, 0 to 1.
    void SkipTo(float share);
    void Pose();

    /// Called before the time advances, in the first frame and in each after a clip starts or ChooseAgain.
    virtual void ChooseClip() {}
    /// For a change that ChooseClip should see.
    void ChooseAgain() { m_choiceIsDue = true; }

private:
    friend class AnimationSystem;

    struct Part {
        Ref<Object> object;
        Ref<SpriteRenderer> sprite;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        float alpha = 1;
        bool visible = true;
    };

    const Clip& Playing() const { return m_clips->clips[m_clip]; }
    void Advance(float seconds);
    /// The same for any clip and any state: it chooses, sends the events and starts what follows.
    void AdvanceInFull(float seconds);
    void Bind();
    /// Without a time it puts what the track moves back to rest.
    void PosePart(const Part& part, const Clip& clip, const Clip::Track& track, std::optional<float> time) const;

    LiveList<ClipDriver>::Place m_place;
    int m_clip = -1;
    float m_time = 0;          ///< seconds into the clip
    unsigned m_playCount = 0;  ///< tells whether an event's handler has started something else
    bool m_choiceIsDue = true;
    const ClipSet* m_chosenFrom = nullptr;  ///< the set that ChooseClip last saw
    int m_posedClip = -1;
    float m_posedTime = -1;
    std::vector<Part> m_parts;  ///< at rest, in the order of ClipSet::parts
};

}  // namespace Engine
