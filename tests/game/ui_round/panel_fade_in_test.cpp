/*
 * Builds panels from short scene texts and steps time by hand to check that a panel grows in, with
 * its parts one after another, to the scales it was built with. Each test shows the panel twice,
 * so that what one showing leaves behind must not spoil the next.
 */
#include "support/scene_test.h"

TEST_F(SceneTest, APanelFadesInEachTimeItIsShownThoughTheGameIsPaused) {
    Time::SetScale(0);
    const auto panel = Build(R"(
PanelFadeIn: {ignoreTransforms: [./frame]}
children:
  - {name: frame, RectTransform: {}}
  - {name: first, RectTransform: {}}
  - {name: second, RectTransform: {}})");
    const auto scale = [&](std::string_view part) { return panel->Find(part)->LocalScale().x; };
    for (int showing = 0; showing < 2; ++showing) {
        panel->SetActive(true);
        EXPECT_EQ(panel->LocalScale().x, 0);
        // Partway in, the ignored frame is already whole and the first part is ahead of the
        // second.
        Pass(0.18f);
        EXPECT_EQ(scale("frame"), 1);
        EXPECT_GT(scale("first"), scale("second"));
        Pass(0.3f);
        EXPECT_EQ(panel->LocalScale().x * scale("second"), 1);
        panel->SetActive(false);
    }
}

TEST_F(SceneTest, APanelFadesInToTheScalesItWasMadeWith) {
    const auto panel = Build(R"(
scale: 1.5
PanelFadeIn: {}
children:
  - {name: part, scale: 2, RectTransform: {}})");
    for (int showing = 0; showing < 2; ++showing) {
        panel->SetActive(true);
        Pass(0.5f);
        EXPECT_EQ(panel->LocalScale(), Vec3(1.5f));
        EXPECT_EQ(panel->Find("part")->LocalScale(), Vec3(2));
        panel->SetActive(false);
    }
}
