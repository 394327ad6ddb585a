#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/render/DrawList.h"
#include "engine/scene/World.h"
#include "park/items/MoneyInventory.h"
#include "park/items/TriggerArea.h"
#include "support/ParkTest.h"

using namespace Engine;
using namespace Game;
using namespace Testing;

namespace {

/// The keeper's shoes as figures/keeper.svg draws them, from the point he stands on.
constexpr float kShoesAside = 0.45f, kShoesBehind = 0.05f, kShoesAhead = 0.3f;
/// How far his shoes are put outside a picture, and then inside it.
constexpr float kMiss = 0.1f;

/// Hears the keeper as the pads do.
class KeeperProbe : public Component {
public:
    bool m_isOn = false;

private:
    void OnTriggerEnter(Collider& other) override { m_isOn = m_isOn || TriggerArea::IsKeeper(other); }
    void OnTriggerExit(Collider& other) override { m_isOn = m_isOn && !TriggerArea::IsKeeper(other); }
};

struct PadCase {
    const char* pad;      ///< the object with the trigger, under the first object of that name
    const char* within;   ///< or empty
    const char* picture;  ///< the start of the path of what is drawn for it
};

/// The first active object of that name, in the hierarchy's order.
Object* FindActive(Object& parent, std::string_view name) {
    for (Object* child : parent.Children()) {
        if (!child->IsActive()) continue;
        if (child->Name() == name) return child;
        if (Object* found = FindActive(*child, name)) return found;
    }
    return nullptr;
}

Object* FindObject(std::string_view name, std::string_view within) {
    for (Object* root : GetSystem<World>().Roots()) {
        Object* scope = within.empty() ? root : FindActive(*root, within);
        if (Object* found = scope ? FindActive(*scope, name) : nullptr) return found;
    }
    return nullptr;
}

Vec2 OnGround(const Camera& camera, Vec2 screen) {
    const Ray ray = camera.ScreenToRay(screen);
    const Vec3 hit = ray.origin - ray.direction * (ray.origin.y / ray.direction.y);
    return {hit.x, hit.z};
}

/// The x-z rectangle that the pad's picture covers, as it is drawn around `place`.
std::optional<Rect> DrawnAround(Vec3 place, std::string_view picture) {
    const Camera& camera = *Camera::Main();
    const Vec2 spot = camera.WorldToScreen(place);
    for (const Quad& quad : DrawList::Build().quads) {
        if (!quad.sprite || !quad.sprite.Path().starts_with(picture)) continue;
        const Rect screen = quad.plane.Around(quad.rect);
        if (!screen.Overlaps({spot, spot})) continue;
        const Vec2 a = OnGround(camera, screen.min), b = OnGround(camera, screen.max);
        return Rect{glm::min(a, b), glm::max(a, b)};
    }
    return std::nullopt;
}

class PadContact : public ParkTest {
protected:
    /// Puts him so that his shoes reach `into` units over the edge of `drawn` that faces `side`, at its middle.
    void StandBeside(const Rect& drawn, Vec2 side, float into) {
        const Vec2 middle = (drawn.min + drawn.max) / 2.0f;
        Vec2 place = middle;
        if (side.x < 0) place.x = drawn.min.x - kShoesAside + into;
        if (side.x > 0) place.x = drawn.max.x + kShoesAside - into;
        if (side.y < 0) place.y = drawn.min.y - kShoesAhead + into;
        if (side.y > 0) place.y = drawn.max.y + kShoesBehind - into;
        Keeper().SetPosition({place.x, 0, place.y});
        Step(2);
    }

    void SetUp() override {
        SaveZonesBought(14);
        Play();
        Settle();
        GameManager& game = GameManager::Instance();
        game.UseMoney(game.Money());  // so that the unlock pad stays
    }
};

TEST_F(PadContact, APadTakesTheKeeperAsSoonAsHisShoesTouchItsPictureFromAnySide) {
    const PadCase cases[] = {
        {"FeedDepot", "Pen2", "pads/pad"},   {"Feeder", "Pen2", "pads/pad"}, {"Trash", "Pen2", "park/seat_"},
        {"Pile", "PlantDepot", "pads/pad"},  {"Doormat", "", "pads/pad"},    {"TrashCan", "", "pads/pad"},
        {"MoneyPile", "", "pads/pad_money"}, {"", "", "pads/pad"},  // the unlock pad that waits
    };
    GameManager::Instance().MoneyDrop(*FindFirst<MoneyInventory>(), 50);  // a pile is drawn while it holds money
    const Vec2 sides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const PadCase& pad : cases) {
        Object* object = *pad.pad ? FindObject(pad.pad, pad.within) : &NextZone().GetObject();
        ASSERT_TRUE(object) << pad.pad;
        SCOPED_TRACE(object->Name());
        Keeper().SetPosition(object->Position() + Vec3(0, 0, -6));
        RunFor(2);
        const std::optional<Rect> drawn = DrawnAround(object->Position(), pad.picture);
        ASSERT_TRUE(drawn);
        auto& probe = object->AddComponent<KeeperProbe>();
        for (const Vec2& side : sides) {
            SCOPED_TRACE(testing::Message() << "from " << side.x << ", " << side.y);
            StandBeside(*drawn, side, -kMiss);
            EXPECT_FALSE(probe.m_isOn) << "before his shoes touch it";
            StandBeside(*drawn, side, kMiss);
            EXPECT_TRUE(probe.m_isOn) << "when his shoes are on it";
        }
        Settle();
    }
}

}  // namespace
