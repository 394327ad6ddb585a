#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/tween/FeedbackPlayer.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RecyclingList.h"

/// The pieces that every panel is made of. Each adds a child to a parent, at a Spot:
///
///     const Modal modal = AddModal(root, "Keeper", {640, 700});
///     auto& card = AddCard(modal.body, Top(0, 0, 590, 170));
///     AddTerm(card, "Speed", TopLeft(160, 24, 220, 44), Ink(32, TextAlign::Start));
///     const PriceButton gold = AddPriceButton(card, Pay::Gold, Right(16, 0, 170, 80));
namespace Content::Kit {

using Engine::Color;
using Engine::Object;
using Engine::TextAlign;
using Engine::TextStyle;
using Engine::Vec2;
namespace Ui = Engine::Ui;

inline constexpr Color kInk = Color::Hex(0x3b2a26), kSoftInk = Color::Hex(0x80655a), kWhite = Color::Hex(0xffffff);
inline constexpr Color kCream = Color::Hex(0xfff6e0), kSand = Color::Hex(0xf0e2c2), kSky = Color::Hex(0xd8f1f8);
inline constexpr Color kGreen = Color::Hex(0x5ccf6b), kBlue = Color::Hex(0x5fb8f3), kPurple = Color::Hex(0xa678e0);
inline constexpr Color kAmber = Color::Hex(0xffb92e), kRed = Color::Hex(0xf0705a), kGrey = Color::Hex(0xc9c1b5);
/// The tracks of the star pass.
inline constexpr Color kFreeTrack = Color::Hex(0xd5f2c8), kPremiumTrack = Color::Hex(0xffe3b3),
                       kVipTrack = Color::Hex(0xe6d8fa);

/// An object, or any component standing for its object.
class Node {
public:
    Node(Object& object) : m_object(object) {}
    Node(const Engine::Component& component) : m_object(component.GetObject()) {}
    template <class T>
    Node(const Engine::Ref<T>& ref) : Node(*ref) {}

    Object& operator*() const { return m_object; }
    Object* operator->() const { return &m_object; }

private:
    Object& m_object;
};

/// Where a piece lies in its parent. Its pivot is always its middle, so that it scales in place.
struct Spot {
    Vec2 anchorMin, anchorMax, position, sizeDelta;
};

// A box against a side or corner of the parent. The offsets run inward from the sides named; along an axis
// on which the box is centred they run right and up.
Spot TopLeft(float x, float y, float width, float height);
Spot Top(float x, float y, float width, float height);
Spot TopRight(float x, float y, float width, float height);
Spot Left(float x, float y, float width, float height);
Spot Center(float x, float y, float width, float height);
Spot Right(float x, float y, float width, float height);
Spot BottomLeft(float x, float y, float width, float height);
Spot Bottom(float x, float y, float width, float height);
Spot BottomRight(float x, float y, float width, float height);
/// For a member of a row or column.
Spot Sized(float width, float height);
/// The whole parent, less the insets.
Spot Fill(float inset = 0);
Spot Fill(float left, float top, float right, float bottom);

/// An empty rectangle that holds other pieces.
Object& AddBox(Node parent, std::string name, Spot spot = Fill());
/// Lines up its active children about its middle.
Ui::Layout& AddRow(Node parent, Spot spot, float spacing);
Ui::Layout& AddColumn(Node parent, Spot spot, float spacing);

// Text. Both styles wrap, then shrink.
/// Dark, for cards and panels.
TextStyle Ink(float size, TextAlign align = TextAlign::Center, Color color = kInk);
/// Light with a dark outline, for buttons and whatever lies on the park.
TextStyle Outlined(float size, TextAlign align = TextAlign::Center, Color color = kWhite);
Ui::Label& AddText(Node parent, std::string text, Spot spot, const TextStyle& style);
/// Shows the term's translation.
Ui::Label& AddTerm(Node parent, std::string term, Spot spot, const TextStyle& style);

// Pictures.
/// `picture` is a path such as "UI/Icon/coin", or empty for one that is set later. Keeps its proportions.
Ui::Image& AddIcon(Node parent, std::string_view picture, Spot spot);
/// A nine-slice picture of assets/art/UI/Kit.
Ui::Image& AddSlices(Node parent, std::string_view name, Spot spot, Color tint = kWhite);
/// White, with a soft rim.
Ui::Image& AddCard(Node parent, Spot spot, Color tint = kWhite);
/// A flat rounded patch of colour, as behind a portrait.
Ui::Image& AddWell(Node parent, Spot spot, Color color = kSky);
/// An outlined tag with round ends, at least 36 high.
Ui::Image& AddTag(Node parent, Spot spot, Color color = kCream);
/// Slowly turning rays, to lie behind a prize.
Ui::Image& AddRays(Node parent, Spot spot);
/// A dark capsule with an icon over its left end. Returns the label for the amount.
Ui::Label& AddCounter(Node parent, std::string_view icon, Spot spot);

// Buttons. They click, and turn grey while they are not interactable.
enum class Tone { Green, Blue, Purple, Amber, Red, Grey, Cream };
/// With nothing on it. At least 56 by 56.
Ui::Button& AddButton(Node parent, Tone tone, Spot spot);
Ui::Button& AddTermButton(Node parent, Tone tone, std::string term, Spot spot);
Ui::Button& AddIconButton(Node parent, Tone tone, std::string_view icon, Spot spot);
/// Makes any piece a button.
Ui::Button& MakeButton(Node piece);

enum class Pay { Gold, Diamond, Ad };
struct PriceButton {
    Ui::Button& button;
    Ui::Label& label;  ///< empty; an advertisement's says "Free"
};
/// An icon with a label beside it.
PriceButton AddCaptionButton(Node parent, Tone tone, std::string_view icon, Spot spot);
PriceButton AddPriceButton(Node parent, Pay pay, Spot spot);

/// Each lit pip is a child of its empty one, and carries an Image whose colour may be changed.
struct Pips {
    std::vector<Engine::Ref<Object>> empty, lit;
};
/// From the left of the spot, as large as its height and width allow.
Pips AddPips(Node parent, int count, Spot spot, Color color = kGreen);

/// At least 28 across. A spot that is higher than wide fills from the bottom.
Ui::Slider& AddBar(Node parent, Spot spot, Color color = kAmber);

/// Its Content() is a column that grows with what is added to it.
Ui::ScrollView& AddScrollColumn(Node parent, Spot spot, float spacing = 14);
Ui::RecyclingList& AddRecyclingList(Node parent, Spot spot, float spacing = 14);

// Panels.
/// Stretches `root` over its parent, and dims and blocks all that lies behind it.
Ui::Image& AddDimmer(Object& root);

struct Modal {
    Object& frame;
    Object& body;  ///< the frame less kModalInsets
    Ui::Label& title;
    Ui::Button& close;
};
inline constexpr Ui::Insets kModalInsets{24, 72, 24, 30};
inline constexpr Vec2 kLargestModal{660, 1060};  ///< that fits every screen
/// A dimmer, and a frame that pops in under a title ribbon.
Modal AddModal(Object& root, std::string titleTerm, Vec2 size);

struct Wallet {
    Ui::Label& gold;
    Ui::Label& diamonds;
    Ui::Element& goldIcon;
    Ui::Element& diamondIcon;
};
inline constexpr float kWalletHeight = 72;  ///< with the gap below it
/// Two counters across the top of a panel's body.
Wallet AddWallet(Node body);

// Motion. These play whenever the piece is shown.
void PopIn(Node piece);
void Pulse(Node piece, float scale = 1.08f);
void Spin(Node piece, float secondsPerTurn);
/// Springs the piece at each Play.
Engine::FeedbackPlayer& AddSpring(Node piece);
/// Bumps the piece at each Replay.
Engine::TweenPlayer& AddBump(Node piece, float strength = 0.15f);

}  // namespace Content::Kit
