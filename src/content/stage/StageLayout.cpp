/*
 * Turns a stage's JSON file into a StageLayout and works out the ground that its things take up.
 * LoadStageLayout hands the parsed file to Read, which first checks the theme and the species
 * against the game's own pictures and tables, then fetches each member through a MemberReader, so
 * that a leftover member is refused. Complaints raised on the way as a JsonError leave as a
 * FatalError. Footprints works from the anchors alone, so it needs a layout that has been filled.
 */
#include "content/stage/StageLayout.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/data/CReferenceManager.h"

using namespace Engine;

namespace Content {
namespace {

// Around each thing's anchor.
constexpr Rect kPen{{-13.6f, -0.5f}, {15, 12.5f}};
// The strip south of the fence. Its north edge at -0.6 stops 0.1 short of the pen's south edge at
// -0.5, so a pen does not overlap its own apron.
constexpr Rect kPenApron{{-13.6f, -8.5f}, {11.8f, -0.6f}};
constexpr Rect kDepot{{-4.5f, -4.5f}, {4.5f, 4.5f}};
constexpr Rect kOffice{{-3.5f, -4.5f}, {3.5f, 5}};
constexpr Rect kVending{{-3.5f, -6.5f}, {3.5f, 3}};
constexpr Rect kBalloonRide{{-5, -8}, {5, 6}};
constexpr Rect kDock{{-6, 0}, {6, 7}};
constexpr Rect kGate{{-3, -5}, {3, 1}};
constexpr Rect kTrashCan{{-1.5f, -2.5f}, {1.5f, 0.5f}};
constexpr Rect kOfferPoint{{-1.7f, -1.7f}, {1.7f, 1.7f}};
constexpr Rect kEventPoint{{-1.1f, -1.1f}, {1.1f, 1.1f}};

/// Hands out an object's members, and objects to those that nobody asked for.
class MemberReader {
public:
    explicit MemberReader(const Json& object) : m_object(object) {}

    const Json& operator[](std::string_view name) {
        m_read.push_back(name);
        return m_object.At(name);
    }
    // Call it after the last read, since it refuses whatever has not been asked for by then. A
    // misspelt extra such as "trashCan" beside "trashCans" is caught here instead of being
    // ignored.
    void Finish() const {
        for (const auto& [name, value] : m_object.AsObject()) {
            if (std::ranges::find(m_read, name) == m_read.end()) value.Fail("unknown member");
        }
    }

private:
    // Borrowed, so the JSON object must outlive the reader.
    const Json& m_object;
    // Views, not copies: the names passed in must live as long as the reader. A name read twice,
    // as "theme" and "pens" are, is listed twice, which does no harm to the search.
    std::vector<std::string_view> m_read;
};

// The second number becomes z and the height is 0: [3, -7] gives {3, 0, -7}.
Vec3 ReadPoint(const Json& json) {
    if (json.AsArray().size() != 2) json.Fail("expected [x, z]");
    return {json.At(0).AsFloat(), 0, json.At(1).AsFloat()};
}

// The y of the resulting Rect holds z. A rectangle without width or depth, or with its edges
// swapped, is refused: [0, 5, 10, 5] has a depth of 0.
Rect ReadRect(const Json& json) {
    if (json.AsArray().size() != 4) json.Fail("expected [west, south, east, north]");
    const Rect rect{{json.At(0).AsFloat(), json.At(1).AsFloat()}, {json.At(2).AsFloat(), json.At(3).AsFloat()}};
    if (rect.Size().x <= 0 || rect.Size().y <= 0) json.Fail("the rectangle is empty");
    return rect;
}

// The element type is whatever `read` returns; the call inside decltype is never run. An empty
// array gives an empty list.
template <class Read>
auto ReadList(const Json& json, Read read) {
    std::vector<decltype(read(json))> list;
    for (const Json& item : json.AsArray()) list.push_back(read(item));
    return list;
}

/// A list of objects with a text called `name` and a point called "at".
template <class Placed>
std::vector<Placed> ReadPlaced(const Json& json, std::string_view name) {
    return ReadList(json, [name](const Json& item) {
        MemberReader members(item);
        // Relies on the text being the first field of Placed and the point the second. Braces
        // evaluate from left to right, so the text is also read first.
        Placed placed{members[name].AsText(), ReadPoint(members["at"])};
        members.Finish();
        return placed;
    });
}

/// A name that nothing of the game's own knows stops the game, rather than a park built half of nothing.
void CheckNames(const Json& theme, const Json& pens) {
    const std::string& name = theme.AsText();
    // The name has to be a single folder directly under art/themes. An empty name would ask for
    // that folder itself, and one with a slash or a dot could lead elsewhere.
    const bool isPlain = !name.empty() && name.find_first_of("/\\.") == std::string::npos;
    if (!isPlain || !Resources::FolderExists(fmt::format("art/themes/{}", name))) {
        theme.Fail(fmt::format("there is no theme \"{}\" among the pictures", name));
    }
    const auto& cages = Game::CReferenceManager::Instance().GetRefCage();
    for (const Json& pen : pens.AsArray()) {
        const Json& species = pen.At("species");
        const auto named = [&](const auto& row) { return row.second.DinoAssetID == species.AsText(); };
        if (std::ranges::none_of(cages, named)) {
            species.Fail(fmt::format("no pen of the design tables keeps \"{}\"", species.AsText()));
        }
    }
}

void Read(const Json& file, StageLayout& layout) {
    MemberReader members(file);
    // Comes before the fields are filled, so an unknown name is reported ahead of a fault in the
    // coordinates.
    CheckNames(members["theme"], members["pens"]);
    layout.theme = members["theme"].AsText();
    layout.bounds = ReadRect(members["bounds"]);
    layout.dock = ReadPoint(members["dock"]);
    layout.gate = ReadPoint(members["gate"]);
    layout.escapePoint = ReadPoint(members["escapePoint"]);
    layout.workerSpawn = ReadPoint(members["workerSpawn"]);
    layout.pens = ReadPlaced<StageLayout::Pen>(members["pens"], "species");
    layout.plantDepot = ReadPoint(members["plantDepot"]);
    layout.meatDepot = ReadPoint(members["meatDepot"]);
    layout.officePlayer = ReadPoint(members["officePlayer"]);
    layout.officeWorker = ReadPoint(members["officeWorker"]);
    layout.officeMarketing = ReadPoint(members["officeMarketing"]);
    layout.vending = ReadList(members["vending"], ReadPoint);
    layout.balloonRide = ReadPoint(members["balloonRide"]);
    layout.trashCans = ReadList(members["trashCans"], ReadPoint);
    layout.offerPoints = ReadList(members["offerPoints"], ReadPoint);
    layout.eventPoints = ReadList(members["eventPoints"], ReadPoint);
    layout.paths = ReadList(members["paths"], ReadRect);
    layout.props = ReadPlaced<StageLayout::Prop>(members["props"], "picture");
    layout.purchases = ReadList(members["purchases"], [](const Json& name) { return name.AsText(); });
    members.Finish();
}

}  // namespace

std::string StageLayout::FileName() const {
    return fmt::format("stages/Stage{}.json", stage);
}

std::vector<Rect> StageLayout::Footprints() const {
    std::vector<Rect> footprints;
    const auto add = [&](const Rect& shape, const std::vector<Vec3>& anchors) {
        // Shifts the shape by the anchor's x and z. A pen at x 10, z 20 takes x from -3.6 to 25
        // and z from 19.5 to 32.5.
        for (Vec3 at : anchors) footprints.push_back({shape.min + Vec2(at.x, at.z), shape.max + Vec2(at.x, at.z)});
    };
    for (const Pen& pen : pens) {
        add(kPen, {pen.at});
        add(kPenApron, {pen.at});
    }
    add(kDepot, {plantDepot, meatDepot});
    add(kOffice, {officePlayer, officeWorker, officeMarketing});
    add(kVending, vending);
    add(kBalloonRide, {balloonRide});
    add(kDock, {dock});
    add(kGate, {gate});
    add(kTrashCan, trashCans);
    add(kOfferPoint, offerPoints);
    add(kEventPoint, eventPoints);
    return footprints;
}

StageLayout LoadStageLayout(int stage) {
    StageLayout layout;
    // Has to be set before reading, because FileName builds the path from it, both here and in the
    // error message.
    layout.stage = stage;
    try {
        Read(Resources::ReadJson(layout.FileName()), layout);
    } catch (const JsonError& error) {
        throw FatalError(fmt::format("{}: {}", layout.FileName(), error.what()));
    }
    return layout;
}

}  // namespace Content
