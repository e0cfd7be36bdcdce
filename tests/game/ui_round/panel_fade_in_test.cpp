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
        Pass(0.18f);
        EXPECT_EQ(scale("frame"), 1);
        EXPECT_GT(scale("first"), scale("second"));
        Pass(0.3f);
        EXPECT_EQ(panel->LocalScale().x * scale("second"), 1);
        panel->SetActive(false);
    }
}
