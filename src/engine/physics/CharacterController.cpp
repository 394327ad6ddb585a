#include "engine/physics/CharacterController.h"

#include <limits>

#include "engine/core/Time.h"
#include "engine/physics/Simulation.h"

namespace Engine {
namespace {

using Physics::Gap;
using Physics::Shape;

constexpr float kNoise = 2e-5f;        ///< units; the rounding of a position in the park
constexpr float kSlop = 0.002f;        ///< units of overlap that count as touching
constexpr float kLeastShift = 1e-4f;   ///< units; a move that is blocked down to this is no move
constexpr float kFloorNormalY = 0.7f;  ///< slopes up to 45 degrees are floors
constexpr int kMostPushes = 8;

/// The capsule of one Move, and the solids about it. It advances in strides too short to cross a surface,
/// and after each is pushed back out of whatever it entered, deepest first.
class Slider {
public:
    explicit Slider(const CharacterController& controller)
        : m_simulation(GetSystem<Physics::Simulation>()), m_owner(controller.GetObject()), m_capsule(controller) {}

    Vec3 Center() const { return m_capsule.Center(); }
    bool WasBlocked() const { return m_wasBlocked; }

    bool IsOnFloor() const {
        return std::ranges::any_of(m_solids, [&](const Shape* solid) {
            const Gap gap = m_capsule.GapTo(*solid);
            return gap.distance <= kSlop && gap.normal.y >= kFloorNormalY;
        });
    }

    /// Afterwards it knows the solids within `reach`.
    void StepOutOfWalls(float reach) {
        LookAround(reach);
        if (Deepest().distance >= -kSlop) return;

        const Vec3 start = Center();
        const float floorLevel = FloorLevel();
        for (int push = 0; push < kMostPushes; ++push) {
            const Gap gap = DeepestWayOut(floorLevel);
            if (gap.distance >= -kNoise) break;
            Shift(gap.normal * -gap.distance);
            LookAround(reach);
        }
        if (Deepest().distance < -kSlop) FindRoomAround({start.x, Center().y, start.z});
        LookAround(reach);
    }

    void Slide(Vec3 motion) {
        if (IsClear(motion)) return Shift(motion);
        m_wasBlocked = true;
        const int strides = int(std::clamp(std::ceil(2 * glm::length(motion) / m_capsule.Radius()), 1.0f, 1e5f));
        for (int stride = 0; stride < strides; ++stride) {
            const Vec3 before = Center();
            Shift(motion / float(strides));
            // Wedged between walls, it stays where it last fitted.
            if (!PushBack()) return m_capsule.SetCenter(before);
        }
    }

private:
    void Shift(Vec3 by) { m_capsule.SetCenter(Center() + by); }

    void LookAround(float reach) {
        Bounds region = m_capsule.GetBounds();
        region.extents += reach + kSlop;
        m_simulation.FindSolids(region, m_owner, m_solids);
    }

    /// A convex solid lies wholly behind the plane at its nearest point.
    bool IsClear(Vec3 motion) const {
        return std::ranges::all_of(m_solids, [&](const Shape* solid) {
            const Gap gap = m_capsule.GapTo(*solid);
            return solid->IsConvex() && gap.distance + glm::dot(motion, gap.normal) >= -kNoise;
        });
    }

    Gap Deepest() const { return DeepestWayOut(std::numeric_limits<float>::max()); }

    /// It does not climb out on top of what rises above `floorLevel`.
    Gap DeepestWayOut(float floorLevel) const {
        Gap deepest;
        for (const Shape* solid : m_solids) {
            const Gap gap = m_capsule.GapTo(*solid, floorLevel);
            if (gap.distance < deepest.distance) deepest = gap;
        }
        return deepest;
    }

    /// The top of the lowest solid about it.
    float FloorLevel() {
        LookAround(m_capsule.Radius());
        float level = std::numeric_limits<float>::max();
        for (const Shape* solid : m_solids) level = std::min(level, solid->GetBounds().Max().y + kSlop);
        return level;
    }

    bool PushBack() {
        for (int push = 0; push < kMostPushes; ++push) {
            const Gap gap = Deepest();
            if (gap.distance >= -kNoise) return true;
            // A floor lifts it straight up and a steeper face pushes it level: it neither creeps nor climbs.
            const Vec3 normal = gap.normal;
            const Vec3 way = normal.y >= kFloorNormalY ? kUp : Vec3(normal.x, std::min(normal.y, 0.0f), normal.z);
            Shift(way * (-gap.distance / glm::dot(way, normal)));
        }
        return Deepest().distance >= -kSlop;
    }

    /// For when walls hand it from one to the other: the nearest free spot on widening rings.
    void FindRoomAround(Vec3 center) {
        constexpr int kRings = 300, kSpokes = 16;
        constexpr float kRingSpacing = 0.1f;  // units
        for (int ring = 1; ring <= kRings; ++ring) {
            for (int spoke = 0; spoke < kSpokes; ++spoke) {
                const float angle = 2 * kPi * float(spoke) / kSpokes;
                m_capsule.SetCenter(center + Vec3(std::cos(angle), 0, std::sin(angle)) * (kRingSpacing * float(ring)));
                LookAround(0);
                if (Deepest().distance >= -kSlop) return;
            }
        }
        m_capsule.SetCenter(center);
    }

    Physics::Simulation& m_simulation;
    const Object& m_owner;
    Shape m_capsule;
    std::vector<const Shape*> m_solids;
    bool m_wasBlocked = false;
};

}  // namespace

void CharacterController::Move(Vec3 motion) {
    const float length = glm::length(motion);
    if (!IsLive() || !std::isfinite(length)) return;

    Vec3 escape, achieved = motion;
    m_isGrounded = false;
    if (!m_isTrigger) {
        Slider slider(*this);
        const Vec3 start = slider.Center();
        slider.StepOutOfWalls(length);
        const Vec3 free = slider.Center();
        slider.Slide(motion);
        escape = free - start;
        if (slider.WasBlocked()) {
            achieved = slider.Center() - free;
            if (glm::length(achieved) < kLeastShift) achieved = {};
        }
        m_isGrounded = slider.IsOnFloor();
    }

    const float seconds = Time::DeltaTime();
    m_velocity = seconds > 0 ? achieved / seconds : Vec3();
    if (escape + achieved != Vec3()) GetObject().SetPosition(Position() + escape + achieved);
}

Physics::Form CharacterController::GetForm() const {
    return {Physics::Form::Kind::Character, {m_radius, m_height, 0}};
}

}  // namespace Engine
