/*
 * Draws a stage's ground, sea, paths, plants and props, and sets the walls and the navigation
 * ground that bound the walkers. A Landscaper does this once per stage, in steps that share one
 * dice and one list of taken rectangles. The dice is seeded with the stage number, so adding,
 * dropping or reordering a draw changes whatever is placed after it. The hedge and the props enter
 * the list before the scattering, which comes last and keeps to what they, the layout's footprints
 * and the paths leave free. Overgrow works apart from all this and picks its plants by the lot's
 * position.
 */
#include "content/stage/Scenery.h"

#include <algorithm>
#include <random>

#include <fmt/format.h>

#include "content/stage/Pieces.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenPlayer.h"

using namespace Engine;

namespace Content {
namespace {

// From the bottom up.
enum GroundOrder { kGround = -200, kPatch, kWater, kShore, kFoam, kTuft, kPathEdge, kPathFill, kPathCorner, kPathMark };

constexpr float kSurroundings = 48;  ///< units of land and sea beyond the bounds, for a wide window
constexpr float kForestDepth = 15;
constexpr float kGateWidth = 6, kPierWidth = 4;

// A negative margin shrinks the rectangle. Grown({}, 3) is the square from -3 to 3 around the
// origin, used as a range for random offsets.
Rect Grown(const Rect& rect, float margin) {
    return {rect.min - margin, rect.max + margin};
}

bool Touches(const Rect& rect, const std::vector<Rect>& others) {
    return std::ranges::any_of(others, [&](const Rect& other) { return rect.Overlaps(other); });
}

class Landscaper {
public:
    // The list starts with the layout's footprints, so that nothing large is sown where buildings
    // will stand.
    Landscaper(const StageLayout& layout, Object& root)
        : m_layout(layout), m_bounds(layout.bounds), m_root(root), m_taken(layout.Footprints()), m_dice(layout.stage) {}

    void Build() {
        LayGroundAndSea();
        MoorBuoys();
        LayPaths();
        RoundJunctions();
        StrewBeach();
        Enclose();
        PlantHedge();
        PlaceProps();
        PlantForest();
        PlantUndergrowth();
        Scatter();
    }

private:
    // Written out, since the standard distributions differ from one library to the next.
    float Draw(float min, float max) { return Lerp(min, max, float(m_dice() % 4096) / 4096); }
    // The braces matter: they evaluate x before y, whereas the arguments of a call in parentheses
    // have no fixed order, and the scenery could then differ between compilers. Draw picks one of
    // 4096 steps, so the upper end itself is not reached.
    Vec2 DrawIn(const Rect& rect) { return {Draw(rect.min.x, rect.max.x), Draw(rect.min.y, rect.max.y)}; }

    std::string Themed(std::string_view name) const { return ThemePicture(m_layout.theme, name); }
    std::string OneOf(std::string_view kind, unsigned count) {
        return Themed(fmt::format("{}_{}", kind, m_dice() % count));
    }

    Object& Cover(std::string_view name, const Rect& area, int order,
                  SpriteRenderer::Mode mode = SpriteRenderer::Mode::Tiled) {
        SpriteRenderer& renderer = AddSliced(m_root, Themed(name), area.Center(), area.Size(), order);
        renderer.m_mode = mode;
        return renderer.GetObject();
    }

    static void Drift(Object& object, Vec2 by, float seconds) {
        auto& player = object.AddComponent<TweenPlayer>();
        player.m_playOnEnable = true;
        player.m_build = [=](Object& target) {
            return Tween::LocalMove(target, OnGround(by), seconds)
                .SetRelative()
                .SetEase(Ease::InOutSine)
                .SetLoops(Tween::kForever, Tween::Loop::Yoyo);
        };
    }

    void LayGroundAndSea() {
        const Rect all = Grown(m_bounds, kSurroundings);
        const auto band = [&](float south, float north) { return Rect{{all.min.x, south}, {all.max.x, north}}; };
        const float beach = m_bounds.min.y + 1.6f;  // the top of the shore's picture, which is 6 units high

        // The bands overlap beneath the shore's picture. With the southern bound at 0, beach is
        // 1.6: the ground starts at -0.4, the water ends at -1.4, and the shore covers -4.4 to
        // 1.6, hiding the gap between them.
        Cover("ground", band(beach - 2, all.max.y), kGround);
        Drift(Cover("water", band(all.min.y, beach - 3), kWater), {1.5f, 0}, 5);
        Cover("shore", band(beach - 6, beach), kShore);
        Drift(Cover("foam", band(beach - 4.5f, beach - 3), kFoam), {0.6f, 0.35f}, 2.2f);
    }

    /// In the shallows, between the beach and the ship's lane.
    void MoorBuoys() {
        constexpr float kSpacing = 15, kBerth = 9;
        for (float x = m_bounds.min.x; x < m_bounds.max.x; x += kSpacing) {
            const Vec2 place = Vec2(x, m_bounds.min.y - 5.5f) + DrawIn({{-3, -0.8f}, {3, 0.8f}});
            if (std::abs(place.x - m_layout.dock.x) < kBerth) continue;
            Drift(AddPicture(m_root, "park/buoy", place), {0, 0.25f}, Draw(1.1f, 1.6f));
        }
    }

    /// All the rims first, so that paths that meet run into each other.
    void LayPaths() {
        constexpr float kRim = 5 / Sprite::kPixelsPerUnit, kAreaPerMark = 30;
        for (const Rect& path : m_layout.paths) {
            Cover("path_edge", path, kPathEdge, SpriteRenderer::Mode::Sliced);
            Cover("path_fill", Grown(path, -kRim), kPathFill, SpriteRenderer::Mode::Sliced);
            // The cast drops fractions: a path of 4 by 20 units gets two marks, and one under 30
            // square units gets none.
            for (int i = 0; i < int(path.Size().x * path.Size().y / kAreaPerMark); ++i) {
                const Vec2 place = DrawIn(Grown(path, -1.3f));
                AddPicture(m_root, OneOf("path_mark", 2), place, kPathMark);
            }
        }
    }

    bool IsPaved(Vec2 point) const { return Touches({point, point}, m_layout.paths); }

    /// Rounds the corner of a lawn that lies on the `lawn` side of `corner`, if there is one.
    void RoundCorner(Vec2 corner, Vec2 lawn) {
        constexpr float kNear = 0.05f, kReach = 2.2f;  // this curve, and that of a path's end beside it
        const auto paved = [&](float x, float z) { return IsPaved(corner + lawn * Vec2(x, z)); };
        // Both offsets count from the corner, positive towards the lawn. The spot just inside must
        // be lawn, and so must the ground 2.2 units along either edge, or the curve would not fit.
        if (paved(kNear, kNear) || paved(kReach, kNear) || paved(kNear, kReach)) return;
        // Both paths must also run on past the corner for the length of the curve. Where one path
        // merely ends flush with the other, the first or second probe finds no paving and the
        // corner stays square.
        if (!paved(-kNear, kNear) || !paved(kNear, -kNear) || !paved(-kNear, kReach) || !paved(kReach, -kNear)) return;
        // One picture serves all four directions, mirrored by a scale of -1 in x or z.
        AddPicture(m_root, Themed("path_corner"), corner, kPathCorner).SetLocalScale({lawn.x, 1, lawn.y});
    }

    void RoundJunctions() {
        for (const Rect& a : m_layout.paths) {
            // Both orders of a pair are needed, since x comes from a and z from b. A path paired
            // with itself yields its own corners, which RoundCorner drops unless other paths pave
            // the ground beside them.
            for (const Rect& b : m_layout.paths) {
                if (!a.Overlaps(b)) continue;
                RoundCorner({a.min.x, b.min.y}, {-1, -1});
                RoundCorner({a.max.x, b.min.y}, {1, -1});
                RoundCorner({a.min.x, b.max.y}, {-1, 1});
                RoundCorner({a.max.x, b.max.y}, {1, 1});
            }
        }
    }

    void StrewBeach() {
        constexpr float kLanding = 8;
        for (float x = m_bounds.min.x; x < m_bounds.max.x; x += Draw(3, 9)) {
            if (std::abs(x - m_layout.dock.x) < kLanding) continue;
            const Vec2 place(x, m_bounds.min.y - Draw(0.2f, 1.2f));
            AddPicture(m_root, OneOf(m_dice() % 2 == 0 ? "rock" : "bush", 2), place);
        }
    }

    /// Calls `build(center, length)` for the two stretches of an east-west line that lie beside a gap.
    template <class BuildStretch>
    void BesideGap(Vec3 gap, float width, BuildStretch build) const {
        // For bounds from -20 to 20 and a gap of 6 at x = 5, the stretches run from -20 to 2
        // (centre -9, length 22) and from 8 to 20 (centre 14, length 12).
        for (auto [from, to] :
             {std::pair(m_bounds.min.x, gap.x - width / 2), std::pair(gap.x + width / 2, m_bounds.max.x)}) {
            build(Vec2((from + to) / 2, gap.z), to - from);
        }
    }

    void Enclose() {
        const Vec2 center = m_bounds.Center(), size = m_bounds.Size();
        Object& land = AddPoint(m_root, "Land", center);
        land.AddComponent<NavGround>().m_size = size;
        auto& floor = land.AddComponent<BoxCollider>();
        // The box is 2 high and its centre lies one unit down, so its top is level with the
        // ground. It reaches 24 units past the bounds on each side.
        floor.m_size = {size.x + kSurroundings, 2, size.y + kSurroundings};
        floor.m_center = -kUp;

        // The side walls stand just outside the bounds and are 2 units longer than the land, so
        // that they close the corners with the walls to the north and south.
        AddWall(m_root, {m_bounds.min.x - 0.5f, center.y}, {1, size.y + 2});
        AddWall(m_root, {m_bounds.max.x + 0.5f, center.y}, {1, size.y + 2});
        AddWall(m_root, {center.x, m_bounds.max.y + 0.5f}, {size.x, 1});
        BesideGap(m_layout.dock, kPierWidth, [&](Vec2 middle, float length) {
            AddWall(m_root, middle - Vec2(0, 0.5f), {length, 1});
        });
    }

    void PlantHedge() {
        constexpr float kSpacing = 3.1f;
        BesideGap(m_layout.gate, kGateWidth, [&](Vec2 middle, float length) {
            AddSolid(m_root, middle + Vec2(0, 0.5f), {length, 1.6f});
            // A stretch of 22 units gets 8 pictures, spread evenly from 9 units left of its middle
            // to 9 right. The 2 units kept from each end stop the hedge from hanging into the
            // gate.
            const int count = int(std::ceil(length / kSpacing));
            const float reach = length / 2 - 2;
            for (int i = 0; i < count; ++i) {
                AddPicture(m_root, Themed("hedge"), middle + Vec2(Lerp(-reach, reach, float(i) / float(count - 1)), 0));
            }
        });
        m_taken.push_back({{m_bounds.min.x, m_layout.gate.z - 1}, {m_bounds.max.x, m_layout.gate.z + 2.5f}});
    }

    /// Stands a picture on the ground, and makes the foot of a wide one solid.
    void Stand(const std::string& picture, Vec2 place, float solidShare) {
        const float width = Sprite::Load(picture).Size().x / Sprite::kPixelsPerUnit;
        AddPicture(m_root, picture, place);
        // A picture 4 units wide with a share of 0.6 gets a foot of 2.4 by 1.2, moved 0.4 north of
        // its place. Feet narrower than one unit stay passable, so a share of 0 means never solid,
        // and a tree's 0.25 needs a width of 4.
        const Vec2 foot(width * solidShare, width * solidShare / 2);
        if (foot.x >= 1) AddSolid(m_root, place + Vec2(0, foot.y / 3), foot);
        m_taken.push_back({place - Vec2(width / 2, 0.6f), place + Vec2(width / 2)});
    }

    void PlaceProps() {
        for (const StageLayout::Prop& prop : m_layout.props) {
            const bool isThemed = prop.picture.find('/') == std::string::npos;
            Stand(isThemed ? Themed(prop.picture) : prop.picture, {prop.at.x, prop.at.z},
                  prop.picture == "landmark" ? 0.85f : 0.6f);
        }
    }

    /// Neighbours are mostly of one kind, so that trees stand in groves.
    std::string TreeAt(Vec2 place) {
        constexpr float kGroveSize = 13;
        // The random offset of up to 3 units blurs the borders between groves. Adding
        // kSurroundings keeps the cell numbers from going negative out in the forest, where the
        // remainder below would otherwise be negative too.
        const glm::ivec2 grove = glm::floor((place - m_bounds.min + kSurroundings + DrawIn(Grown({}, 3))) / kGroveSize);
        // Cell (2, 3) sums to 37, which leaves 1 and so tree_1. Remainders 0 and 3 both end as 0,
        // which makes tree_0 twice as frequent among them as either other kind.
        return Themed(fmt::format("tree_{}", (grove.x * 5 + grove.y * 7 + grove.x * grove.y) % 4 % 3));
    }

    void PlantForest() {
        constexpr Vec2 kStep{3.7f, 3.6f};
        const Rect forest = Grown(m_bounds, kForestDepth), clearing = Grown(m_bounds, 1.8f);
        int row = 0;
        for (float z = m_bounds.min.y + 3; z < forest.max.y; z += kStep.y, ++row) {
            // Every other row is shifted by half a step, so that the trees do not line up in
            // columns.
            for (float x = forest.min.x + float(row % 2) * kStep.x / 2; x < forest.max.x; x += kStep.x) {
                const Vec2 place = Vec2(x, z) + DrawIn(Grown({}, 0.9f));
                // These trees stand beyond the walls, so they need neither a solid foot nor an
                // entry in m_taken.
                if (!clearing.Contains(place)) AddPicture(m_root, TreeAt(place), place);
            }
        }
    }

    /// Bushes and rocks along the bounds, which show where the walls are.
    void PlantUndergrowth() {
        constexpr float kSpacing = 2.3f;
        const Rect edge = Grown(m_bounds, 0.9f);
        const auto plant = [&](Vec2 place) {
            // Drawn in a statement of its own, so that the dice is read for the picture first and
            // for the offset after it.
            const std::string picture = OneOf(m_dice() % 5 == 0 ? "rock" : "bush", 2);
            AddPicture(m_root, picture, place + DrawIn(Grown({}, 0.4f)));
        };
        for (float z = m_bounds.min.y + 1; z < edge.max.y; z += kSpacing) {
            plant({edge.min.x, z});
            plant({edge.max.x, z});
        }
        for (float x = edge.min.x; x < edge.max.x; x += kSpacing) plant({x, edge.max.y - 0.5f});
    }

    bool IsFree(Vec2 foot, const Rect& shape) const {
        // Only the foot has to lie in the field; the rest of the shape may reach past the bounds,
        // but not onto taken ground or paths.
        const Rect field{m_bounds.min + Vec2(1, 2), m_bounds.max - 1.0f};
        const Rect covered{foot + shape.min, foot + shape.max};
        return field.Contains(foot) && !Touches(covered, m_taken) && !Touches(covered, m_layout.paths);
    }

    /// Tries places for something that covers `shape` around its foot, and keeps the free ones.
    /// `density` is the tries for every hundred square units.
    template <class Place>
    void Sow(float density, const Rect& shape, Place place) {
        // On land of 40 by 50 units a density of 30 makes 600 tries, not 600 plants. Callbacks
        // that enter their ground in m_taken also thin out the later tries.
        const int attempts = int(density * m_bounds.Size().x * m_bounds.Size().y / 100);
        for (int i = 0; i < attempts; ++i) {
            const Vec2 foot = DrawIn(m_bounds);
            if (IsFree(foot, shape)) place(foot);
        }
    }

    void DigPond(Vec2 center) {
        AddPicture(m_root, Themed("patch_2"), center, kPathMark);
        AddPicture(m_root, Themed("rock_1"), center + Vec2(1.7f, 0.8f));
        m_taken.push_back({center - Vec2(2.6f, 1.6f), center + Vec2(2.6f, 1.8f)});
    }

    void PlantTree(Vec2 foot) {
        Stand(TreeAt(foot), foot, 0.25f);
        if (m_dice() % 3 == 0) return;
        const float side = m_dice() % 2 == 0 ? -1.2f : 1.2f;
        AddPicture(m_root, Themed("bush_0"), foot + Vec2(side, -0.3f));
    }

    void Scatter() {
        // Ponds and trees go first, while there is still room for their large shapes; the smaller
        // things fill what is left.
        Sow(1.2f, {{-2.8f, -1.6f}, {2.8f, 2}}, [&](Vec2 center) { DigPond(center); });
        Sow(30, {{-1.9f, -1}, {1.9f, 4.6f}}, [&](Vec2 foot) { PlantTree(foot); });
        Sow(3, {{-1.6f, -0.5f}, {1.6f, 2.2f}}, [&](Vec2 foot) { Stand(OneOf("prop", 3), foot, 0); });
        Sow(9, {{-1.4f, -0.5f}, {1.4f, 1.5f}}, [&](Vec2 foot) { Stand(OneOf("bush", 2), foot, 0); });
        Sow(2, {{-1.3f, -0.5f}, {1.3f, 1.4f}}, [&](Vec2 foot) { Stand(OneOf("rock", 2), foot, 0); });

        // What is small or flat may also lie on lots that are still empty, where floors will cover it.
        m_taken.clear();
        Sow(2, Grown({}, 1.6f), [&](Vec2 foot) { AddPicture(m_root, OneOf("patch", 2), foot, kPatch); });
        Sow(8, Grown({}, 0.7f), [&](Vec2 foot) { AddPicture(m_root, OneOf("tuft", 3), foot, kTuft); });
    }

    const StageLayout& m_layout;
    const Rect m_bounds;
    Object& m_root;
    std::vector<Rect> m_taken;
    std::minstd_rand m_dice;
};

}  // namespace

std::string ThemePicture(std::string_view theme, std::string_view name) {
    return fmt::format("themes/{}/{}", theme, name);
}

void Overgrow(SpriteRenderer& lot, std::string_view theme) {
    constexpr float kLargeLot = 12;  ///< units of width
    Object& object = lot.GetObject();
    // Lots differ by where they lie.
    const int variant = int(std::abs(object.Position().x) + object.Position().z);
    // The point lies 0.8 inside the lot's edges and is mirrored for lots west of x = 0, so the
    // first tree stands on the side away from the middle. A lot of 10 by 8 in the east has its
    // corner at (4.2, 3.2), which puts that tree at about (4, 1).
    const Vec2 corner = (lot.m_size / 2.0f - 0.8f) * Vec2(object.Position().x > 0 ? 1 : -1, 1);
    const auto plant = [&](std::string_view kind, int number, Vec2 share) {
        AddPicture(object, ThemePicture(theme, fmt::format("{}_{}", kind, number)), corner * share);
    };
    plant("tree", variant % 3, {0.95f, 0.3f});
    plant("bush", variant % 2, {-0.85f, -0.9f});
    plant("tuft", variant % 3, {0.6f, -1});
    plant("tuft", (variant + 1) % 3, {-0.8f, 0.6f});
    if (lot.m_size.x < kLargeLot) return;
    plant("tree", (variant + 1) % 3, {-0.8f, 0.6f});
    plant("prop", variant % 3, {0.55f, -0.55f});
    plant("rock", 0, {0.4f, 0.65f});
    plant("rock", 1, {-0.45f, -0.3f});
}

void BuildScenery(const StageLayout& layout, Object& parent) {
    Landscaper(layout, parent.AddChild("Scenery")).Build();
}

}  // namespace Content
