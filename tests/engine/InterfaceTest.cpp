/*
 * Builds small trees of interface objects on a 720 x 1280 screen whose y axis points up, drives
 * them with simulated gestures and frames, and compares the resulting rectangles, clicks and
 * painted quads with values worked out by hand. The fixture's helpers make the overlays, boxes and
 * buttons, and the buttons write their names into one shared list, so its order tells which of
 * them took each tap. Layout, painting and text are checked through Step, RebuildLayout,
 * PaintInterface and DrawList::Build. The label tests also count how often text is shaped, since
 * needless shaping is what they guard against.
 */
#include <thread>

#include "engine/camera/Camera.h"
#include "engine/input/Screen.h"
#include "engine/localization/Localization.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RecyclingList.h"
#include "support/EngineTest.h"
#include "support/Gestures.h"

using namespace Engine;
using namespace Engine::Ui;
using namespace Testing;
using ::testing::ElementsAre;

namespace {

// The centre of the 720 x 1280 screen, where a box with the default anchor and position lies, so a
// gesture here hits it.
constexpr Vec2 kMiddle{360, 640};

class InterfaceTest : public EngineTest {
protected:
    static Object& Overlay(int order = 0) { return Layer::AddOverlay(Object::Create("Overlay"), order).GetObject(); }

    // The anchor names both the point of the parent and the point of the box that is laid on it.
    // With kTopRight, position (-10, -20) puts the box's own top right corner 10 left of and 20
    // below the parent's. The size and position are in screen units as long as nothing above is
    // scaled.
    static Object& Box(Object& parent, Vec2 size, Vec2 position = {}, Vec2 anchor = Anchor::kCenter) {
        return Element::Create(parent, "Box").Place(anchor, position, size).GetObject();
    }

    static Rect RectOf(Object& object) { return Element::Of(object).ScreenRect(); }

    // The handler is tied to m_owner and holds its own copy of the name, because it runs long
    // after the argument has gone.
    Button& AddButton(Object& object, const std::string& name) {
        auto& button = object.AddComponent<Button>();
        button.onClick.Add(&m_owner, [this, name] { m_clicks.push_back(name); });
        return button;
    }

    std::vector<std::string> m_clicks;
};

TEST_F(InterfaceTest, ElementsFollowTheirAnchorsTheScreenAndTheSafeArea) {
    Object& safe = Element::Create(Overlay(), "Safe").GetObject();
    safe.AddComponent<SafeArea>();
    Object& corner = Box(safe, {100, 50}, {-10, -20}, Anchor::kTopRight);
    Object& inset = Element::Create(safe, "Inset").Stretch({10, 20, 30, 40}).GetObject();
    Step();
    EXPECT_EQ(RectOf(corner), (Rect{{610, 1210}, {710, 1260}}));
    EXPECT_EQ(corner.Position(), Vec3(710, 1260, 0));

    // The scale stays 1, for the height still allows no more, and the screen becomes 1000 x 1280.
    // The margins then leave y from 30 to 1200 as the safe area, so the corner box ends at 1000 -
    // 10 = 990 and 1200 - 20 = 1180.
    Screen::Resize({1000, 1280});
    Screen::SetUnsafeMargins({0, 30}, {0, 80});
    Step();
    EXPECT_EQ(RectOf(corner), (Rect{{890, 1130}, {990, 1180}}));
    // The insets go left, top, right, bottom: the rect runs from 0 + 10 to 1000 - 30 across and
    // from 30 + 40 to 1200 - 20 upwards.
    EXPECT_EQ(RectOf(inset), (Rect{{10, 70}, {970, 1180}}));
}

TEST_F(InterfaceTest, AnchoredAndObjectPositionsStayInStep) {
    Object& root = Overlay();
    Object& box = Box(root, {100, 100}, {}, Anchor::kTopRight);
    box.SetPosition({700, 1200, 0});
    // Setting the world position has to rewrite the anchored one: 700 - 720 = -20 and 1200 - 1280
    // = -80.
    EXPECT_EQ(Element::Of(box).AnchoredPosition(), Vec2(-20, -80));

    // The screen grows while the tree is inactive, and the position is read right after it wakes,
    // with no Step between. The box must have kept its anchored offset, not its old place: 1500 -
    // 80 = 1420.
    root.SetActive(false);
    Screen::Resize({720, 1500});
    Step();
    root.SetActive(true);
    EXPECT_EQ(box.Position(), Vec3(700, 1420, 0));

    // The new parent is 40 x 40 around (360, 750). A local position of zero puts the box's top
    // right corner on that centre, which is 20 left of and 20 below the parent's own top right
    // corner, hence (-20, -20). Scaled by 2 about that corner, the box reaches 200 left and down,
    // to (160, 550).
    box.SetParent(&Box(root, {40, 40}), Keep::Local);
    box.SetLocalPosition({});
    box.SetLocalScale(Vec3(2));
    EXPECT_EQ(Element::Of(box).AnchoredPosition(), Vec2(-20, -20));
    EXPECT_EQ(RectOf(box), (Rect{{160, 550}, {360, 750}}));
}

TEST_F(InterfaceTest, NestedLayoutsFitTheirContentAndFollowIt) {
    Object& column = Box(Overlay(), {300, 0}, {}, Anchor::kTopLeft);
    auto& layout = column.AddComponent<Layout>();
    layout.m_padding = Insets::All(10);
    layout.m_spacing = {0, 5};
    // The children are stretched to 300 - 2 * 10 = 280 wide, which overrides the title's width of
    // 1 and decides how many cells fit into a row of the grid.
    layout.m_fitHeight = layout.m_stretchChildren = true;
    Object& title = Box(column, {1, 40});
    Object& grid = Box(column, {});
    grid.AddComponent<Layout>(Layout::Kind::Grid).m_fitHeight = true;
    Box(grid, {100, 60});
    Object& second = Box(grid, {100, 60});
    Object& third = Box(grid, {100, 60});

    // Two cells of 100 fit into 280 and a third does not, so the grid has two rows and is 120
    // high. The column is then 10 + 40 + 5 + 120 + 10 = 185. This only comes out if the inner grid
    // is sized before the column adds up its children.
    RebuildLayout(column);
    EXPECT_EQ(Element::Of(column).Size(), Vec2(300, 185));
    EXPECT_EQ(RectOf(title), (Rect{{10, 1230}, {290, 1270}}));
    // The cells are centred as a block 200 wide, which starts at 10 + (280 - 200) / 2 = 50. The
    // third cell opens the second row, whose top is 1225 - 60 = 1165.
    EXPECT_EQ(RectOf(third), (Rect{{50, 1105}, {150, 1165}}));

    // A hidden child takes no room: the third cell moves up into the first row and the column
    // loses 60. Step alone must notice this, as RebuildLayout is not called again.
    second.SetActive(false);
    Step();
    EXPECT_EQ(Element::Of(column).Size().y, 125);
    EXPECT_EQ(RectOf(third), (Rect{{150, 1165}, {250, 1225}}));

    // The order of the children is the order of the layout. The grid now fills 1210 to 1270, and
    // the title follows below the gap of 5, from 1205 down to 1165.
    title.MoveToLast();
    Step();
    EXPECT_EQ(RectOf(title).min.y, 1165);
}

TEST_F(InterfaceTest, TheFrontmostBlockerTakesTheTap) {
    Object& low = Overlay(1);
    AddButton(Box(low, {200, 200}), "under");
    Button& over = AddButton(Box(low, {200, 200}), "over");
    // An Image does not stop the pointer unless m_blocksPointer is set, so this one lies in front
    // of both buttons without taking their taps.
    Box(low, {200, 200}).AddComponent<Image>();
    Object& panel = Box(Overlay(0), {200, 200});
    AddButton(Box(panel, {200, 200}), "panel");
    Tap(kMiddle);

    // A button that is not interactable still blocks: this tap adds nothing to m_clicks, neither
    // "under" behind it nor "panel" in the lower overlay.
    over.m_interactable = false;
    Tap(kMiddle);

    // With sorting of its own at 100, the panel leaves its overlay's order 0 and comes in front of
    // the overlay at 1, so its button wins.
    Layer::AddOverlay(panel, 100).m_overrideSorting = true;
    Tap(kMiddle);

    over.m_interactable = true;
    // The group lets the pointer through its children although they are still in front, so the tap
    // reaches "over" again.
    panel.AddComponent<Group>().m_childrenBlockPointer = false;
    Tap(kMiddle);
    EXPECT_THAT(m_clicks, ElementsAre("over", "panel", "over"));
}

TEST_F(InterfaceTest, AClickNeedsThePressAndTheReleaseOnTheButton) {
    Button& button = AddButton(Box(Overlay(), {200, 200}), "button");
    // One drag presses on the button and lets go outside, the other does the reverse. Neither may
    // count as a click.
    Drag(kMiddle, {10, 10});
    Drag({10, 10}, kMiddle);
    Press(kMiddle);
    EXPECT_TRUE(button.IsPressed());
    // Hiding the button in mid-press has to drop the press for good, or the release after it
    // reappears would click it.
    button.GetObject().SetActive(false);
    Step();
    button.GetObject().SetActive(true);
    EXPECT_FALSE(button.IsPressed());
    Release();
    EXPECT_THAT(m_clicks, ElementsAre());

    // A quick tap that destroys the button must not count as a tap on the park.
    button.onClick.Add(&m_owner, [&] { button.GetObject().Destroy(); });
    // The press is injected without a Step, so that it can fall into the same frame as the
    // release. The handler destroys the button in that frame, and the pointer must still count as
    // over the interface until the next one.
    Input::Inject({InputEvent::Kind::PointerDown, kMiddle});
    Release();
    EXPECT_THAT(m_clicks, ElementsAre("button"));
    EXPECT_TRUE(IsPointerOverInterface());
    Step();
    EXPECT_FALSE(IsPointerOverInterface());
}

TEST_F(InterfaceTest, AWorldButtonIsTappedWhereTheCameraShowsIt) {
    Object& eye = Object::Create("Camera");
    eye.SetPosition({0, 30, 0});
    eye.SetRotation(Euler({90, 0, 0}));
    // The camera looks straight down with a lens size of 20, so 40 world units fill the height of
    // 1280 and one unit is 32 on the screen. The sign at (5, 0, 10) appears at (360 + 160, 640 +
    // 320) = (520, 960).
    eye.AddComponent<Camera>().m_lens.size = 20;
    Object& sign = Object::Create("Sign");
    sign.SetPosition({5, 0, 10});
    Layer::AddWorld(sign, {128, 128});
    Object& button = AddButton(Box(sign, {64, 32}, {}, Anchor::kTop), "sign").GetObject();
    // The sign's top edge is 960 + 128 / 2 = 1024. The button hangs from it, 32 high and 32 to
    // either side of 520.
    EXPECT_THAT(RectOf(button).min, Near(Vec2(488, 992), 0.01f));
    EXPECT_THAT(RectOf(button).max, Near(Vec2(552, 1024), 0.01f));
    EXPECT_TRUE(Tap(button));

    button.AddComponent<Label>().SetText("Hire");
    ASSERT_EQ(PaintInterface().size(), 1u);
    EXPECT_TRUE(PaintInterface()[0].inWorld);
    // A painted text is shaped beside the game's thread; its size waits for that.
    EXPECT_GT(button.GetComponent<Label>()->Block()->Size().x, 0);
    // Words that change just after the label was shown are shaped at once, for it is likely to be shown again, and
    // that is the shaping drawn. Once it has been out of sight for a frame, new words wait until it is seen.
    Label& label = *button.GetComponent<Label>();
    const std::uint64_t before = TextBlock::ShapedCount();
    label.SetText("Hired");
    // The shaping runs on another thread, so the test waits for the count to move. The deadline
    // turns a shaping that never starts into a failure instead of a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (TextBlock::ShapedCount() == before && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    EXPECT_EQ(TextBlock::ShapedCount(), before + 1) << "the new words wait for the drawing";
    ASSERT_EQ(PaintInterface().size(), 1u);
    EXPECT_EQ(TextBlock::ShapedCount(), before + 1) << "the drawing shapes them again";
    // The sign is now 95 units to the side of the camera, while the view reaches only 360 / 32 =
    // 11.25 units each way.
    eye.SetPosition({100, 30, 0});
    label.SetText("Out of sight");
    EXPECT_TRUE(PaintInterface().empty());
    Step();
    Step();
    // Asking for the block's size waits for any shaping of these words. The count read next is
    // therefore settled, and a later rise could only come from the words set after it.
    EXPECT_GT(label.Block()->Size().x, 0);
    const std::uint64_t shaped = TextBlock::ShapedCount();
    label.SetText("Still out of sight");
    EXPECT_TRUE(PaintInterface().empty());
    EXPECT_EQ(TextBlock::ShapedCount(), shaped);
    eye.SetPosition({0, 30, 0});

    // Overlays lie in front of world layers whatever their order, so even one at -5 takes the tap.
    // The camera was moved back first, so that the overlay is the only reason for the tap to fail.
    Overlay(-5).AddComponent<Image>().m_blocksPointer = true;
    EXPECT_FALSE(Tap(button));
    EXPECT_THAT(m_clicks, ElementsAre("sign"));
}

TEST_F(InterfaceTest, TogglesAndSlidersReportChanges) {
    Object& root = Overlay();
    auto& toggle = Box(root, {80, 80}, {0, 300}).AddComponent<Toggle>();
    toggle.m_checkmark = toggle.GetObject().AddChild("Check");
    Step();
    EXPECT_FALSE(toggle.m_checkmark->IsActive());
    ASSERT_TRUE(Tap(toggle.GetObject()));
    EXPECT_TRUE(toggle.IsOn() && toggle.m_checkmark->IsActive());

    auto& slider = Box(root, {400, 40}).AddComponent<Slider>();
    slider.m_fill = Box(slider.GetObject(), {}).AddComponent<Image>();
    slider.m_fill->m_sprite = Sprite::Load("pads/pad_fill");
    slider.m_blocksPointer = true;
    slider.SetRange(0, 20);
    std::vector<float> values;
    slider.onValueChanged.Add(&m_owner, [&](float value) { values.push_back(value); });
    Step();
    // At the minimum of the range the fill is switched off altogether.
    EXPECT_FALSE(slider.m_fill->IsLive());
    // The slider spans 160 to 560. The press at 360 is halfway and gives 10; 700 is beyond the end
    // and is held at 20. The drag has a single move, so just two values are reported.
    Drag(kMiddle, {700, 640}, 1);
    EXPECT_THAT(values, ElementsAre(10, 20));
    EXPECT_EQ(RectOf(slider.m_fill->GetObject()), RectOf(slider.GetObject()));
    // In proportion the fill would be 400 * 0.001 / 20 = 0.02 wide. It is kept at 36 instead, so
    // that the sprite's ends are not squashed.
    slider.SetValue(0.001f);
    Step();
    EXPECT_NEAR(slider.m_fill->GetElement().Size().x, 36, 0.1f) << "both round ends";
}

TEST_F(InterfaceTest, AScrollViewTakesDragsFromItsButtonsGlidesAndClips) {
    auto& view = Box(Overlay(), {400, 400}).AddComponent<ScrollView>();
    view.Content().SetSizeDelta({0, 3000});
    Object& first = AddButton(Box(view.Content().GetObject(), {400, 400}, {}, Anchor::kTop), "first").GetObject();
    Object& last = AddButton(Box(view.Content().GetObject(), {400, 100}, {}, Anchor::kBottom), "last").GetObject();

    // A movement of 5 is too small to count as a drag: the view stays put and the button gets its
    // click. The drag of 150 that follows is taken over by the view, so "first" is recorded only
    // once.
    Drag(kMiddle, kMiddle + Vec2(0, 5));
    EXPECT_EQ(view.Offset(), 0);
    Drag(kMiddle, kMiddle + Vec2(0, 150));
    EXPECT_NEAR(view.Offset(), 160, 15);
    EXPECT_THAT(m_clicks, ElementsAre("first"));
    // After scrolling by about 160 the button covers roughly y 600 to 1000, but the view ends at
    // 840. At 900 the button's rect still contains the point, yet the hit test must respect the
    // clipping.
    EXPECT_TRUE(RectOf(first).Contains({360, 900}));
    EXPECT_EQ(HitTest({360, 900}), nullptr);

    RunFor(3);
    const float rest = view.Offset();
    EXPECT_GT(rest, 300);
    // One notch of the wheel moves the content by 90, and a positive one goes back towards the
    // top.
    Scroll(kMiddle, 1);
    EXPECT_NEAR(view.Offset(), rest - 90, 0.01f);

    EXPECT_TRUE(ScrollTo(last) && Tap(last));
    // 50 notches would be 4500, beyond the 3000 - 400 = 2600 there is to scroll, so the view stops
    // at the bottom, which is the normalized position 0.
    Scroll(kMiddle, -50);
    EXPECT_EQ(view.VerticalNormalizedPosition(), 0);
    // Shrinking the content leaves only 500 - 400 = 100 to scroll, and the next Step pulls the
    // offset back to that.
    view.Content().SetSizeDelta({0, 500});
    Step();
    EXPECT_EQ(view.Offset(), 100);
}

TEST_F(InterfaceTest, PaintingFollowsOrdersGroupsClipsAndPresses) {
    Object& root = Overlay(5);
    root.AddComponent<Group>().m_alpha = 0.5f;
    Object& window = Box(root, {200, 200});
    window.AddComponent<Clip>();
    Object& popup = Box(window, {50, 50}, {300, 0});
    popup.AddComponent<Image>();
    // A layer of its own frees the popup from the window's clip, but not from the alpha of the
    // group above it. The plain box at the same place has no such layer and is clipped away whole,
    // which is why the first layer holds a single quad.
    Layer::AddOverlay(popup, 100).m_overrideSorting = true;
    Box(window, {50, 50}, {300, 0}).AddComponent<Image>();
    Object& face = Box(window, {100, 100});
    auto& image = face.AddComponent<Image>();
    image.m_fillAmount = 0.25f;
    image.m_fillFrom = Image::FillFrom::Top;
    AddButton(face, "face");
    Press(kMiddle);

    const std::vector<PaintedLayer> layers = PaintInterface();
    ASSERT_EQ(layers.size(), 2u);
    ASSERT_EQ(layers[0].quads.size(), 1u);
    const Quad& pressed = layers[0].quads[0];
    EXPECT_EQ(pressed.clip, RectOf(window));
    // A quarter filled from the top leaves the upper part of the picture, from 0.75 to 1 of its
    // height.
    EXPECT_EQ(pressed.shown, (Rect{{0, 0.75f}, {1, 1}}));
    // A pressed button is painted 3 lower and a little smaller. This belongs to the painting only:
    // the object's own scale stays 1, so layout and hit testing do not move with it.
    EXPECT_THAT(pressed.plane.Around(pressed.rect).Center(), Near(kMiddle - Vec2(0, 3), 0.01f));
    EXPECT_LT(pressed.plane.Around(pressed.rect).Size().x, 100);
    EXPECT_EQ(face.LocalScale(), Vec3(1));
    EXPECT_EQ(layers[1].quads.at(0).clip, std::nullopt);
    EXPECT_EQ(layers[1].quads.at(0).tint.a, 0.5f);
}

TEST_F(InterfaceTest, AnOverlayIsMirroredForALanguageReadFromTheRightButNotWhatItShows) {
    Object& root = Overlay();
    Object& row = Box(root, {400, 100}, {40, -40}, Anchor::kTopLeft);
    auto& layout = row.AddComponent<Layout>(Layout::Kind::Row);
    layout.m_alignment = Anchor::kLeft;
    Object& first = AddButton(Box(row, {100, 100}), "first").GetObject();
    first.AddComponent<Image>();
    first.AddComponent<Label>().SetText("12");
    Box(row, {100, 100});
    auto& bar = Box(root, {400, 40}).AddComponent<Slider>();
    bar.m_fill = Box(bar.GetObject(), {}).AddComponent<Image>();
    bar.SetValue(0.25f);
    Object& thumb = Box(root, {50, 50});
    Element::Of(thumb).m_keepsSides = true;
    thumb.SetPosition({100, 100, 0});
    Object& safe = Element::Create(root, "Safe").GetObject();
    safe.AddComponent<SafeArea>();
    // 40 units on the left are unsafe. The margin belongs to the device, so the safe area must
    // stay at 40 to 720 when the interface is mirrored.
    Screen::SetUnsafeMargins({40, 0}, {});
    Step();
    const std::vector<Rect> before{RectOf(first), RectOf(bar.m_fill->GetObject()), RectOf(thumb)};
    EXPECT_EQ(RectOf(safe), (Rect{{40, 0}, {720, 1280}}));

    Localization::SetLanguage("Arabic");
    Step();
    // Mirroring maps x to 720 - x, which swaps the two sides: a rect from 40 to 140 becomes 580 to
    // 680.
    const auto mirrored = [](const Rect& rect) {
        return Rect{{720 - rect.max.x, rect.min.y}, {720 - rect.min.x, rect.max.y}};
    };
    EXPECT_EQ(RectOf(first), mirrored(before[0]));
    EXPECT_EQ(RectOf(bar.m_fill->GetObject()), mirrored(before[1])) << "the bar fills from the right";
    EXPECT_EQ(RectOf(thumb), before[2]);
    EXPECT_EQ(RectOf(safe), (Rect{{40, 0}, {720, 1280}})) << "the margins lie where the screen has them";
    EXPECT_TRUE(Tap(first));
    EXPECT_THAT(m_clicks, ElementsAre("first"));
    const std::vector<PaintedLayer> painted = PaintInterface();
    ASSERT_EQ(painted.size(), 1u);
    // Only places are mirrored. Each quad's right axis still points right, so pictures and letters
    // read normally, and the ink of the text has to have moved along with its button.
    for (const Quad& quad : painted[0].quads) {
        EXPECT_GT(quad.plane.right.x, 0) << "a picture or a text is turned round";
        EXPECT_TRUE(RectOf(first).Contains(quad.plane.Around(quad.Covered()).Center()) || !quad.text);
    }

    Localization::SetLanguage("English");
    Step();
    EXPECT_EQ(RectOf(first), before[0]);
}

// Supplies 1000 cells of height 100. It is Tracked, so that the list can tell when its source has
// been destroyed. Cells are asked for through the list, which can hand back one that has scrolled
// away.
struct Rows : Tracked, ListDataSource {
    int GetNumberOfCells(RecyclingList&) override { return count; }
    float GetCellViewSize(RecyclingList&, int) override { return 100; }
    ListCell* GetCellView(RecyclingList& list, int, int) override { return &list.GetCellView(cell); }

    int count = 1000;
    Template cell{"Cell", [](Object& object) { object.AddComponent<ListCell>(); }};
};

TEST_F(InterfaceTest, ARecyclingListKeepsOnlyTheCellsInSight) {
    auto& list = Box(Overlay(), {400, 350}).AddComponent<RecyclingList>();
    auto rows = std::make_unique<Rows>();
    list.SetDataSource(rows.get());
    list.ReloadData();
    // 30 notches of 90 scroll to 2700, exactly the top of cell 27. The view of 350 now shows cells
    // 27 to 30. There are five children because at other offsets, such as 90, five cells are
    // partly in sight.
    for (int i = 0; i < 30; ++i) Scroll(kMiddle, -1);
    EXPECT_EQ(list.Content().GetObject().Children().size(), 5u);
    EXPECT_EQ(list.CellAt(26), nullptr);
    ListCell* top = list.CellAt(27);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(RectOf(top->GetObject()), (Rect{{160, 715}, {560, 815}}));

    // Reloading at the position just read has to bring back the same offset.
    list.ReloadData(list.NormalizedScrollPosition());
    EXPECT_NEAR(list.Offset(), 2700, 0.1f);

    rows->count = 2;
    list.ReloadData(1);
    EXPECT_EQ(list.Content().GetObject().GetComponentsInChildren<ListCell>().size(), 2u);
    // The source dies while the list still refers to it. The reload must notice that and end up
    // empty.
    rows.reset();
    list.ReloadData();
    EXPECT_EQ(list.CellAt(0), nullptr);
}

TEST_F(InterfaceTest, ALabelThatChangesIsDrawnAsItReadsNow) {
    OverrideAsset("languages/English.json", R"({"Go": "Go"})");
    OverrideAsset("languages/German.json", R"({"Go": "Auf geht's"})");
    Element& box = Element::Of(Box(Overlay(), {300, 60}));
    auto& label = box.GetObject().AddComponent<Label>();
    // Draws the label and compares the pixels with a block shaped from scratch out of the same
    // text, style, size and language, so that anything stale in the drawn one shows up. The size
    // is rounded as the label's own must be for the two to agree.
    const auto expectDrawnAsItReads = [&](const char* change) {
        SCOPED_TRACE(change);
        Step();
        const std::vector<Quad> quads = DrawList::Build().quads;
        ASSERT_EQ(quads.size(), 1u);
        TextStyle style = label.m_style;
        // Alpha is not part of the shaped block, since changing it causes no new shaping, so the
        // block to compare with is made opaque.
        style.color.a = 1;
        const TextBlock now(label.Text(), style, glm::round(box.Size()), Localization::CurrentLanguage());
        EXPECT_EQ(quads[0].text->Rasterise(Screen::Scale()).pixels, now.Rasterise(Screen::Scale()).pixels);
        const Rect inBox = box.LocalRect();
        EXPECT_EQ(quads[0].rect, inBox);
        EXPECT_EQ(quads[0].Covered(), (Rect{inBox.min + now.InkBounds().min, inBox.min + now.InkBounds().max}));
    };

    label.SetText("12");
    expectDrawnAsItReads("shown");
    label.SetText("13");
    expectDrawnAsItReads("changed");
    label.SetText("12");
    expectDrawnAsItReads("changed back");
    box.SetSize({120, 60});
    label.SetText("1234567");
    expectDrawnAsItReads("resized");
    label.m_style.outlineWidth = 3;
    expectDrawnAsItReads("restyled");
    // The language changes after the term is set and before any frame, so the label must follow to
    // "Auf geht's" by itself.
    label.SetTerm("Go");
    Localization::SetLanguage("German");
    expectDrawnAsItReads("in another language");
}

TEST_F(InterfaceTest, ALabelFollowsTheLanguageAndIsShapedOnlyWhenNeeded) {
    OverrideAsset("languages/English.json", R"({"Go": "Go"})");
    OverrideAsset("languages/German.json", R"({"Go": "Auf geht's"})");
    Object& row = Box(Overlay(), {0, 50});
    auto& label = Box(row, {200, 50}).AddComponent<Label>();
    const std::uint64_t before = TextBlock::ShapedCount();
    label.SetTerm("Go");
    // Nothing has asked for the label's size or painted it, so three frames must pass without any
    // shaping.
    Step(3);
    EXPECT_EQ(TextBlock::ShapedCount(), before);

    row.AddComponent<Layout>(Layout::Kind::Row).m_fitWidth = true;
    label.m_fit = Label::Fit::Width;
    // Fitting the row to its label needs the width of the text, which causes the one shaping that
    // is allowed here.
    RebuildLayout(row);
    const float english = Element::Of(row).Size().x;
    // Neither setting the same term again nor changing only the alpha alters the shape, so the
    // count stays at one more than before.
    label.SetTerm("Go");
    label.m_style.color.a = 0.5f;
    Step(3);
    label.Block();
    EXPECT_EQ(TextBlock::ShapedCount(), before + 1);

    Localization::SetLanguage("German");
    EXPECT_EQ(label.Text(), "Auf geht's");
    Step();
    EXPECT_GT(Element::Of(row).Size().x, 2 * english);
}

TEST_F(InterfaceTest, LabelsShareABlockOnlyWhileAllItIsShapedFromIsTheSame) {
    OverrideAsset("languages/English.json", R"({"Go": "Go"})");
    OverrideAsset("languages/German.json", R"({"Go": "Auf geht's"})");
    auto& first = Box(Overlay(), {200, 50}).AddComponent<Label>();
    auto& second = Box(Overlay(), {200, 50}).AddComponent<Label>();
    const auto linesOf = [](const Label& label) { return label.Block()->Lines(); };
    first.SetText("Claim");
    second.SetText("Claim");
    const std::shared_ptr<const TextBlock> shared = second.Block();
    EXPECT_EQ(first.Block(), shared);

    // Each change is made while the block of every earlier state is still held, where it could be handed out again.
    std::vector<std::shared_ptr<const TextBlock>> held{shared};
    std::vector<std::string> secondShows{"Claim"};
    // Checks that first has a block unlike all those still held and that second is untouched, then
    // holds the new block too. Because held blocks stay alive, a new one cannot happen to reuse an
    // old address and look the same.
    const auto expectOwnBlock = [&](const char* change, const std::vector<std::string>& lines) {
        SCOPED_TRACE(change);
        EXPECT_EQ(linesOf(first), lines);
        EXPECT_THAT(held, ::testing::Not(::testing::Contains(first.Block())));
        EXPECT_EQ(linesOf(second), secondShows);
        held.push_back(first.Block());
    };
    first.SetText("Claimed");
    expectOwnBlock("changed", {"Claimed"});
    first.SetText("Claim");
    EXPECT_EQ(first.Block(), shared);
    first.m_style.size = 12;
    expectOwnBlock("restyled", {"Claim"});
    EXPECT_EQ(first.Block()->FontSize(), 12);
    first.m_style.color = Color::Hex(0xff0000);
    expectOwnBlock("recoloured", {"Claim"});
    first.m_style = second.m_style;
    first.SetText("Claim it");
    second.SetText("Claim it");
    secondShows = {"Claim it"};
    held.push_back(second.Block());
    // At a width of 90 the words wrap into two lines. The label second has the same text and style
    // but keeps its width of 200, so the two must no longer share.
    Element::Of(first.GetObject()).SetSize({90, 200});
    expectOwnBlock("resized", {"Claim ", "it"});

    first.SetTerm("Go");
    second.SetText("Go");
    Element::Of(first.GetObject()).SetSize({200, 50});
    EXPECT_EQ(first.Block(), second.Block());
    held.push_back(second.Block());
    // The label second still reads "Go", yet it needs a new block, because the language is part of
    // what text is shaped from.
    Localization::SetLanguage("German");
    EXPECT_THAT(linesOf(first), ElementsAre("Auf geht's"));
    EXPECT_THAT(linesOf(second), ElementsAre("Go"));
    EXPECT_THAT(held, ::testing::Not(::testing::Contains(second.Block())));
}

}  // namespace
