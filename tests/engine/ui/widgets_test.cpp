/*
 * Runs the Interface scene and works its widgets by clicks, drags and keys, then reads the widget
 * components to see the outcome. SetUp starts the scene and lets a second pass, so every test
 * finds the widgets in their first state.
 */
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"
#include "game/ui_hub/focus/controller_select_panel.h"
#include "support/game_test.h"

namespace {

struct WidgetsTest : GameTest {
    void SetUp() override {
        Start("Interface");
        Wait(1);
    }
};

TEST_F(WidgetsTest, NoTextOfTheShowcaseOverflows) {
    ASSERT_TRUE(Shows("Damage Numbers"));
    for (const auto& text : Service<Ui>().VisibleTexts()) EXPECT_FALSE(text->Overflows()) << text->text;
}

TEST_F(WidgetsTest, TogglesAndSlidersFollowThePointer) {
    const auto toggle = FindInScene<Toggle>();
    ClickLabel("Damage Numbers");
    EXPECT_FALSE(toggle->isOn);
    EXPECT_FALSE(toggle->onMark->Active());
    toggle->interactable = false;
    ClickLabel("Damage Numbers");
    // A toggle that is not interactable ignores the click and stays off.
    EXPECT_FALSE(toggle->isOn);

    const auto slider = FindInScene<SliderGrip>()->Get<Slider>();
    const Vec2 middle = ScreenBounds(*slider->node).Center();
    ClickAt(middle);
    EXPECT_NEAR(slider->value, 0.5f, 0.01f);
    Drag(middle, middle + Vec2(900, 200));
    // The drag ends 900 to the right of the middle and 200 off its line; the value stops at
    // exactly 1.
    EXPECT_EQ(slider->value, 1);
}

TEST_F(WidgetsTest, ADropdownIsWorkedByPointerOrByKeys) {
    const auto dropdown = FindInScene<Dropdown>();
    ClickLabel("1920×1080");
    ClickLabel("1280×720");
    EXPECT_EQ(dropdown->value, 0);
    ClickLabel("1280×720");
    ClickAt({1900, 500});
    // A click away from the list closes it without a choice.
    EXPECT_FALSE(dropdown->IsOpen());

    ControllerSelectPanel::instance->GetNewButtonList(dropdown->node);
    Wait(0.3f);
    // The same list worked by keys alone: Return opens it, Down moves through it, and Return picks
    // and closes.
    Press(Key::Return);
    Press(Key::Down, 2);
    EXPECT_TRUE(Shows("3840×2160"));
    Press(Key::Return);
    EXPECT_EQ(dropdown->value, 7);
    EXPECT_FALSE(dropdown->IsOpen());
}

}  // namespace
