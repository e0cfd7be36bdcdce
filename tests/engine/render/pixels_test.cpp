/*
 * Renders small scenes through a GL device into a picture held in memory and compares pixels with
 * expected colours. Each test runs twice, with batch splitting off and on, against the same
 * expectations. A test builds nodes from YAML, a capture fills the shared picture, and lookups
 * then turn world positions into pixels through the main camera. The camera must therefore stand
 * where it stood at the capture when a pixel is read.
 */
#include <cstdlib>

#include "engine/app/window.h"
#include "engine/render/camera.h"
#include "engine/render/drawing_test.h"
#include "engine/render/gl/driver_leaks.h"
#include "engine/render/gl/gl_device.h"
#include "engine/render/sprite_renderer.h"

namespace {

/// Really draws, with the batches whole as on a graphics card and split as on a software rasteriser.
class PixelsTest : public DrawingTest, public testing::WithParamInterface<bool> {
protected:
    PixelsTest() { device.splitBatches = GetParam(); }

    void Draw() { picture = device.Capture(BuildFrame()); }

    std::string At(float x, float y) {
        const Vec3 pixel = Camera::Main()->WorldToScreen({x, y, 0});
        const uint8_t* rgb = picture.At(FloorToInt(pixel.x), FloorToInt(pixel.y));
        return fmt::format("{:02x}{:02x}{:02x}", rgb[0], rgb[1], rgb[2]);
    }

    DriverLeaksIgnored driverLeaks;
    // Members are initialised in the order they are declared, so the variable is set before the
    // window below is made and SDL picks its video driver.
    int headless = setenv("SDL_VIDEODRIVER", "offscreen", true);
    Window window{"test", false};
    GlDevice device;
    Picture picture;
};

INSTANTIATE_TEST_SUITE_P(, PixelsTest, testing::Bool());

TEST_P(PixelsTest, MaterialsAndMasks) {
    Build(R"(
SpriteRenderer: {sprite: fx/square, size: [20, 10], color: "#400000"}
children:
  - {name: plain, position: [-8, 0], SpriteRenderer: {sprite: fx/square, color: "#00ff0080"}}
  - {name: light, position: [-6, 0], SpriteRenderer: {sprite: fx/square, color: "#00ff00", material: Mats/Additive}}
  - {name: hit, position: [-4, 0], SpriteRenderer: {sprite: fx/circle, color: "#00ff00", material: Mats/MonsterHittedWhite}}
  - {name: line, LineRenderer: {points: [[-9, 3], [-3, 3]], startWidth: 1, endWidth: 1, color: "#00ffff"}}
  - {name: text, position: [-1, 0], WorldText: {text: I, size: 6, color: "#ffff00"}}
  - {name: in, position: [5, 0], scale: 6, SpriteRenderer: {sprite: fx/square, color: "#0000ff", mask: Inside}}
  - {name: out, position: [5, 0], scale: 6, SpriteRenderer: {sprite: fx/square, color: "#00ff00", mask: Outside}}
  - {name: mask, position: [5, 0], scale: 4, SpriteMask: {sprite: fx/circle}})");
    Draw();
    // The half-clear green lies over the dark red: 0x80 is 128/255, so red keeps 64 * 127/255 = 32
    // (0x20) and green gets 128 (0x80).
    EXPECT_EQ(At(-8, 0), "208000");
    EXPECT_EQ(At(-6, 0), "40ff00");
    EXPECT_EQ(At(-4, 0), "ffffff");
    EXPECT_EQ(At(-6, 3.3f), "00ffff");
    EXPECT_EQ(At(-6, 3.7f), "400000");
    EXPECT_EQ(At(-1, 0), "ffff00");
    EXPECT_EQ(At(-0.25f, 0), "171329");
    EXPECT_EQ(At(5, 0), "0000ff");
    // The point is 1.8 off the mask's centre on both axes: within the box's half side of 2, but
    // 2.55 from the centre and so beyond the circle's radius.
    EXPECT_EQ(At(6.8f, 1.8f), "00ff00") << "inside the mask's box, but outside its circle";
}

TEST_P(PixelsTest, WrittenAndRenderedTexturesShowTheRightWayUp) {
    Texture map(2, 2, TextureFilter::Point);
    map.Fill(Color::blue);
    Build("{position: [100, 0], Camera: {target: Showcase/preview, orthographicSize: 1}}");
    Build("{position: [100, 0], scale: 100, SpriteRenderer: {}}")->Get<SpriteRenderer>()->sprite = map.MakeSprite();
    Build("SpriteRenderer: {size: [4, 4]}")->Get<SpriteRenderer>()->sprite =
        Load<RenderTexture>("Showcase/preview")->MakeSprite();
    Draw();
    EXPECT_EQ(At(-1, 1), "0000ff");

    // The texture has been drawn once by now, so the next picture shows this change only if the
    // new texels are sent on again. Row 1 is the upper one.
    map.SetPixel(0, 1, Color::red);
    map.SetPixel(-1, 7, Color::red);
    Draw();
    EXPECT_EQ(At(-1, 1), "ff0000");
    EXPECT_EQ(At(-1, -1), "0000ff");
    EXPECT_EQ(map.GetPixel(0, 1), Color::red);
    const auto fade = Load<Texture>("fx/fade");
    EXPECT_GT(fade->GetPixel(0, fade->Height() - 1).a, fade->GetPixel(0, 0).a + 0.9f);
}

TEST_P(PixelsTest, TilesMeetWithoutSeamsAtAnyZoom) {
    // 6.25 * 0.16 makes each tile 1 unit wide, the spacing of the clones. Half-clear white over
    // black gives 128; a gap would leave 0 and an overlap about 192.
    const auto tile = Build("{scale: 6.25, SpriteRenderer: {sprite: fx/square, size: 0.16, color: '#ffffff80'}}");
    for (int i = 1; i < 80 * 40; ++i) Clone(tile, {})->SetPosition({i % 80, i / 80, 0});
    float size = 1.3f;
    for (int zoom = 0; zoom < 15; ++zoom, size *= 1.2f) {
        Camera::Main()->orthographicSize = size;
        camera->SetPosition({39.5f + size / 50, 19.5f, 0});
        Draw();
        for (size_t red = 0; red < picture.bytes.size(); red += 4) ASSERT_EQ(picture.bytes[red], 128) << size;
    }
}

TEST_P(PixelsTest, OverlayIsClipped) {
    // Draw() builds and captures in one go, so the frame is fetched here to add to its overlay in
    // between.
    Frame& frame = BuildFrame();
    frame.overlay.SetClip(Bounds{{0, 50}, {100, 100}});
    frame.overlay.AddRect({{0, 0}, {200, 100}}, {Color::red});
    picture = device.Capture(frame);
    EXPECT_EQ(At(-1, 1), "ff0000");
    EXPECT_EQ(At(1, 1), "000000");
    EXPECT_EQ(At(-1, -1), "000000");
}

TEST_P(PixelsTest, SplittingBatchesChangesNoPixelOfTheShowcase) {
    Spawn("Showcase/drawing");
    Pass(0.2f);
    Draw();
    device.splitBatches = !device.splitBatches;
    const auto alike = [](int a, int b) { return std::abs(a - b) <= 1; };
    // No time passes between the two captures, so the scene is the same in both; a channel may
    // differ by 1 for rounding.
    EXPECT_TRUE(std::ranges::equal(device.Capture(BuildFrame()).bytes, picture.bytes, alike));
}

}  // namespace
