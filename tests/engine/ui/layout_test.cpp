/*
 * Checks where UI nodes land on the screen, in pixels counted from its lower left corner, and
 * which texts can be read. A test builds a canvas from YAML, changes the screen, a node or a text,
 * and compares the bounds or the text layout with what it expects. A canvas scales its design size
 * to fit the screen, so sizes and offsets in the YAML are multiplied by that scale. Changes of the
 * screen or of a node's place are given frames to take effect before they are checked.
 */
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "support/scene_test.h"

namespace {

struct LayoutTest : SceneTest {
    /// The screen takes that size, as a window dragged or a phone turned, and the layout follows in the next frames.
    void Resize(Vec2 size) {
        Service<Screen>().size = size;
        Frames();
    }
    static void ExpectAt(Ref<Node> node, Vec2 min, Vec2 max) {
        const Bounds bounds = ScreenBounds(*node);
        EXPECT_LT(Distance(bounds.min, min) + Distance(bounds.max, max), 0.01f)
            << node->name << fmt::format(" spans {} {} {} {}", bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y);
    }
};

TEST_F(LayoutTest, AnchorsFollowTheScreenWhileTheDesignSizeStaysInView) {
    const auto canvas = Build(R"(
Canvas: {}
children:
  - {name: corner, position: [-20, -10], RectTransform: {anchor: TopRight, size: [200, 100]}}
  - {name: design, RectTransform: {size: [1920, 1080]}}
  - {name: strip, active: false, RectTransform: {anchor: FillBottom, size: [0, 50], margin: [100, 0, 0, 8]}})");
    ExpectAt(canvas->Find("corner"), {1700, 970}, {1900, 1070});
    ExpectAt(canvas->Find("strip"), {100, 8}, {1920, 58});

    // The scale is the smaller of 960/1920 and 720/1080, so 0.5. The design takes 540 of the 720
    // pixels in height, leaving 90 above and below, while the corner keeps to the real screen
    // edge: 960 - 20 * 0.5 = 950.
    Resize({960, 720});
    ExpectAt(canvas->Find("corner"), {850, 665}, {950, 715});
    ExpectAt(canvas->Find("design"), {0, 90}, {960, 630});
    ExpectAt(canvas->Find("strip"), {50, 4}, {960, 29});

    // Now the height decides: the scale is 1, and (2520 - 1920) / 2 = 300 pixels are left on
    // either side.
    Resize({2520, 1080});
    ExpectAt(canvas->Find("design"), {300, 0}, {2220, 1080});
}

TEST_F(LayoutTest, OnATouchScreenHeldSidewaysATurningCanvasTakesItsTurnedPosesAndGivesThemBackWhenUpright) {
    Service<Ui>().touchLayout = true;
    Service<Screen>().size = {720, 1280};
    const auto canvas = Build(R"(
Canvas: {turns: true}
children:
  - name: corner
    position: [-20, -10]
    RectTransform: {anchor: TopRight, size: [200, 100]}
    TurnedPose: {position: [-40, 20], anchor: BottomRight, scale: 2}
  - {name: left, position: [10, 0], RectTransform: {anchor: Left, size: 100}, TurnedPose: {scale: 0.5}}
  - name: modal
    Canvas: {}
    children:
      - {name: design, RectTransform: {size: [1440, 2560]}})");
    ExpectAt(canvas->Find("corner"), {610, 1225}, {710, 1275});
    ExpectAt(canvas->Find("modal/design"), {0, 0}, {720, 1280});

    // The canvas turns and its scale stays 0.5. The corner becomes 200 * 2 * 0.5 = 200 pixels wide
    // and ends 40 * 0.5 = 20 short of the right edge. The left node's turned pose gives just a
    // scale, so its position and anchor stay. The modal's own canvas doesn't turn: 720/2560 makes
    // its design 405 wide, centred.
    Resize({1280, 720});
    EXPECT_TRUE(canvas->Get<Canvas>()->Turned());
    ExpectAt(canvas->Find("corner"), {1060, 10}, {1260, 110});
    ExpectAt(canvas->Find("left"), {5, 347.5f}, {30, 372.5f});
    ExpectAt(canvas->Find("modal/design"), {437.5f, 0}, {842.5f, 720});

    Resize({720, 1280});
    ExpectAt(canvas->Find("corner"), {610, 1225}, {710, 1275});
    ExpectAt(canvas->Find("left"), {5, 615}, {55, 665});
}

TEST_F(LayoutTest, MovedClonedAndReparentedNodesStayWhereTheyWerePut) {
    const auto canvas = Build(R"(
Canvas: {}
children:
  - {name: card, position: [10, -10], RectTransform: {anchor: TopLeft, size: 100}}
  - {name: box, position: [300, 0], RectTransform: {size: 400}})");
    const auto card = canvas->Find("card");
    const auto copy = Clone(card, canvas);
    // Local positions count from the parent's centre to the card's top left corner, which now lies
    // at (960, 540). The layout must not pull the card back to its anchor, nor move the copy.
    card->SetLocalPosition({0, 0, 0});
    Frames();
    ExpectAt(copy, {10, 970}, {110, 1070});
    ExpectAt(card, {960, 440}, {1060, 540});

    card->SetParent(canvas->Find("box"));
    Frames();
    ExpectAt(card, {960, 440}, {1060, 540});
}

TEST_F(LayoutTest, AStackMakesAGridOfItsActiveChildrenAndGrows) {
    const auto grid = Build(R"(
Canvas: {}
children:
  - name: grid
    RectTransform: {anchor: TopLeft, size: [230, 0]}
    StackLayout: {perLine: 2, spacing: 10, padding: 10, grow: true}
    children:
      - {name: a, RectTransform: {size: 100}}
      - {name: hidden, active: false, RectTransform: {size: 100}}
      - {name: b, RectTransform: {size: [100, 50]}}
      - {name: c, RectTransform: {size: 100, anchor: BottomRight}})")
                          ->Find("grid");
    Frames();
    // Padding, two rows and the spacing make 10 + 100 + 10 + 100 + 10 = 230, as the hidden child
    // takes no cell. b is 50 high and centred in its row, which spans 970 to 1070. c goes where
    // the stack puts it, whatever its own anchor.
    ExpectAt(grid, {0, 850}, {230, 1080});
    ExpectAt(grid->Find("b"), {120, 995}, {220, 1045});
    ExpectAt(grid->Find("c"), {10, 860}, {110, 960});
}

TEST_F(LayoutTest, TextShrinksToTheFloorAndThenOverflows) {
    const auto text = Build("{Canvas: {}, children: [{name: a, RectTransform: {size: [200, 50]}, Text: {size: 36}}]}")
                          ->GetInChildren<Text>();
    text->text = "Gold";
    EXPECT_EQ(text->Layout().fontSize, 36);
    text->text = "Gold and diamonds";
    EXPECT_LT(text->Layout().fontSize, 36);
    EXPECT_FALSE(text->Overflows());
    text->text = "Gold and diamonds, carried all the way back to the truck by one small robot";
    EXPECT_EQ(text->Layout().fontSize, Text::smallestSize);
    EXPECT_TRUE(text->Overflows());

    // Growing takes the place of shrinking, so the text returns to its full size, and after a
    // frame its box is high enough to hold it.
    text->grow = Text::Grow::Height;
    Frames();
    EXPECT_EQ(text->Layout().fontSize, 36);
    EXPECT_FALSE(text->Overflows());
}

TEST_F(LayoutTest, OnlyWhatCanBeReadIsAVisibleText) {
    Build(R"(
Canvas: {}
children:
  - {name: key, Text: {text: "<color=red>goldenEgg</color> 金蛋", asWords: true}}
  - {name: faded, CanvasGroup: {alpha: 0}, Text: {text: a}}
  - {name: shrunk, scale: 0, Text: {text: b}}
  - {name: away, position: [4000, 0], Text: {text: c}}
  - name: window
    RectTransform: {size: 100}
    ClipRect: {}
    children: [{name: clipped, position: [300, 0], Text: {text: d}}])");
    // The other four are each hidden for a single reason. The clipped one would lie on the screen,
    // 300 from its centre, but its window is just 100 wide.
    const auto texts = Service<Ui>().VisibleTexts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0]->Shown(), "Golden Egg 金蛋");
}

}  // namespace
