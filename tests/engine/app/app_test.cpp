/*
 * Checks the frame pacer on its own, fed with made-up display intervals, and then parts of the
 * application in a running game: remembered display settings, the filter on opened addresses and
 * the refusal of an unknown scene.
 */
#include "engine/app/application.h"
#include "engine/app/display.h"
#include "engine/app/frame_pacer.h"
#include "support/game_test.h"

namespace {

using AppTest = GameTest;

TEST(FramePacer, RunsSixtyFramesASecondOnAnyDisplay) {
    for (int hertz : {30, 50, 60, 75, 120, 144, 240}) {
        FramePacer pacer;
        int frames = 0;
        // Ten seconds of pictures must yield about 600 frames, whether the display shows fewer or
        // more than sixty a second.
        for (int picture = 0; picture < 10 * hertz; ++picture) frames += pacer.FramesDue(1.0 / hertz);
        EXPECT_NEAR(frames, 600, 3) << hertz << " Hz";
    }
}

TEST(FramePacer, KeepsStepWithANoisySixtyHertzDisplayAndDoesNotLeapAfterAStall) {
    FramePacer pacer;
    for (int picture = 0; picture < 600; ++picture) {
        // Intervals swing by 3 ms around the display's period, and still each picture gets exactly
        // one frame.
        ASSERT_EQ(pacer.FramesDue(1 / 59.94 + (picture % 2 ? 0.003 : -0.003)), 1);
        ASSERT_EQ(pacer.Blend(), 1);
    }
    // A stall of 30 seconds would be 1800 frames; only a handful may be made up.
    EXPECT_LE(pacer.FramesDue(30), 6);
}

TEST_F(AppTest, DisplayChoicesAreRemembered) {
    Start();
    Service<Display>().SetFullScreen(true);
    Service<Display>().SetQuality(Display::Quality::Low);
    Restart();
    EXPECT_TRUE(Service<Display>().FullScreen());
    EXPECT_EQ(Service<Display>().GetQuality(), Display::Quality::Low);
}

TEST_F(AppTest, OnlyWebAddressesAreOpened) {
    Start();
    std::vector<std::string> opened;
    // Replaces the real browser, so the test sees what would have been opened.
    Service<Application>().browser = [&](const std::string& url) { opened.push_back(url); };
    for (const char* url : {"file:///etc/passwd", "--help", "", "https://example.com"})
        Service<Application>().OpenUrl(url);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com"});
}

TEST_F(AppTest, AnUnknownSceneIsRefusedBeforeAnythingIsWritten) {
    EXPECT_THROW(Start("Nowhere"), std::runtime_error);
    EXPECT_TRUE(std::filesystem::is_empty(DataFolder()));
}

}  // namespace
