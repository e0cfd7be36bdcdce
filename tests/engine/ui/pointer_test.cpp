/*
 * Feeds mouse and touch state into scenes built from inline text and compares the pointer events
 * that handlers hear with the expected sequence. Mouse and Finger set the input and run the scene
 * through Listen, which hands back what PointerEar components have appended to the shared Heard
 * service and empties it. Each expectation therefore covers its own step only, while hover and
 * press state carry over from one step to the next, so the steps of a test cannot be reordered.
 */
#include "engine/input/input_state.h"
#include "engine/ui/joystick.h"
#include "engine/ui/pointer_event.h"
#include "support/scene_test.h"

namespace {

struct Heard {
    std::string events;
};

struct PointerEar : Component {
    // Each entry ends in a space, so the expected strings do too.
    void Note(std::string_view event) { Service<Heard>().events += fmt::format("{}:{} ", node->name, event); }

    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
};
COMPONENT(PointerEar, Component);

// Half of 1920 by 1080; the helpers add their offsets to it.
constexpr Vec2 center{960, 540};

struct PointerTest : SceneTest {
    /// Each returns what was heard in its frame.
    std::string Mouse(Vec2 offset, bool pressed) {
        Service<InputState>().MoveMouse(center + offset);
        Service<InputState>().SetMouseButton(MouseButton::Left, pressed);
        return Listen();
    }
    std::string Finger(int id, Vec2 offset, bool pressed) {
        Service<InputState>().SetTouch(id, center + offset, pressed);
        return Listen();
    }
    std::string Listen() {
        Frames();
        return std::exchange(Service<Heard>().events, {});
    }
};

TEST_F(PointerTest, PressesGoToTheNearestHandlerAndHoveringReachesAncestors) {
    const auto canvas = Build(R"(
Canvas: {}
children:
  - name: panel
    RectTransform: {size: 600}
    Image: {}
    PointerEar: {}
    children:
      - name: card
        PointerEar: {}
        children: [{name: picture, RectTransform: {size: 100}, Image: {}}])");
    EXPECT_EQ(Mouse({0, 0}, false), "card:enter panel:enter ");
    EXPECT_EQ(Mouse({0, 0}, true), "card:down ");
    EXPECT_EQ(Mouse({0, 0}, false), "card:up card:click ");
    EXPECT_EQ(Mouse({0, 0}, true), "card:down ");
    // At 200 the pointer is off the picture, which reaches 50 from the center, but still on the
    // panel, which reaches 300. The card gets its release without a click, and the panel hears
    // nothing as it never lost the pointer.
    EXPECT_EQ(Mouse({200, 0}, false), "card:exit card:up ");

    canvas->Find("panel/card")->Get<PointerEar>()->SetEnabled(false);
    // With the card's ear disabled, the press passes on to the next handler up.
    EXPECT_EQ(Mouse({0, 0}, true), "panel:down ");
    canvas->Find("panel")->DestroyNow();
    // The pressed panel is gone, so the release must reach nobody.
    EXPECT_EQ(Mouse({0, 0}, false), "");
}

TEST_F(PointerTest, WorldCollidersAreReachedUnlessTheInterfaceBlocksThem) {
    Build("Camera: {}");
    Build("{name: trader, CircleCollider: {radius: 1, trigger: true}, PointerEar: {}}");
    const auto front = Build("{name: front, Canvas: {order: 2}, Image: {}, PointerEar: {}}");
    const auto back = Build("{name: back, Canvas: {order: 1}, Image: {}}");
    // Both canvases cover the trader, and the higher order is hit first.
    EXPECT_EQ(Mouse({0, 0}, false), "front:enter ");
    front->SetLocalScale(0);
    // At scale 0 the front no longer takes the pointer. The back has an image but no ear, so it
    // stays silent and still keeps the trader from being reached.
    EXPECT_EQ(Listen(), "front:exit ");
    back->SetActive(false);
    EXPECT_EQ(Mouse({0, 0}, true), "trader:enter trader:down ");
}

TEST_F(PointerTest, OneFingerSteersWhileAnotherPresses) {
    const auto canvas = Build(R"(
Canvas: {}
children:
  - {name: stick, base: UI/joystick, Joystick: {range: 100}}
  - {name: fire, position: [500, 0], RectTransform: {size: 100}, Image: {}, PointerEar: {}})");
    const auto stick = canvas->GetInChildren<Joystick>();
    Finger(0, {-300, 0}, true);
    Finger(0, {-295, 0}, true);
    // A shift of 5 against a range of 100 does not count as steering yet.
    EXPECT_EQ(stick->Direction(), Vec2(0));
    Finger(0, {-300, -400}, true);
    EXPECT_EQ(Finger(1, {500, 0}, true), "fire:enter fire:down ");
    EXPECT_EQ(Finger(1, {500, 0}, false), "fire:up fire:click fire:exit ");
    Finger(2, {0, 0}, true);
    Finger(2, {90, 0}, false);
    // The 400 dragged is cut to length 1, and the second and third fingers have not disturbed the
    // stick.
    EXPECT_EQ(stick->Direction(), Vec2(0, -1));
    Finger(0, {-300, -400}, false);
    EXPECT_EQ(stick->Direction(), Vec2(0));
}

TEST_F(PointerTest, DraggingAListScrollsItWithinBoundsAndIsNoClick) {
    const auto content = Build(R"(
Canvas: {}
children:
  - name: list
    base: UI/scrollView
    RectTransform: {size: 400}
    children:
      - name: content
        children: [{name: row, RectTransform: {size: [300, 576]}, Image: {}, PointerEar: {}}])")
                             ->Find("list/content");
    Frames();
    const float top = content->Position().y;
    EXPECT_EQ(Mouse({0, -100}, true), "row:enter row:down ");
    // The move of 100 turns the press into a drag: the row is released at once and no click
    // follows later.
    EXPECT_EQ(Mouse({0, 0}, true), "row:up ");
    EXPECT_EQ(content->Position().y, top + 100);
    EXPECT_EQ(Mouse({0, 190}, false), "");
    // The pointer has gone 290 since the press, but the content stops 200 from where it began.
    EXPECT_EQ(content->Position().y, top + 200);
    EXPECT_EQ(Mouse({0, 250}, false), "row:exit ");
}

}  // namespace
