/*
 * Builds scenes in front of a fixed camera and checks the quads that come out: which are drawn, in
 * what order, where, and in how many batches. BuildFrame begins a picture and returns its frame,
 * and the helpers reduce the shapes of the last pass to centres or to one extent. Tests that need
 * time to pass call Frames; the others change the scene and build the next picture directly. Two
 * tests fill a DrawList by hand instead.
 */
#include "engine/render/camera.h"
#include "engine/render/drawing_test.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"

namespace {

class FrameTest : public DrawingTest {
protected:
    // Builds a new picture on every call, so two calls in a row, even within one check, are two
    // pictures.
    static const DrawList& Shapes() { return BuildFrame().passes.back().shapes; }

    static std::vector<Vec2> Centers() {
        std::vector<Vec2> centers;
        // Corners 0 and 2 are opposite each other, so their midpoint is the centre however the
        // quad is turned.
        for (const auto& quad : Shapes().Quads()) centers.push_back((quad[0].position + quad[2].position) / 2.f);
        return centers;
    }

    static Bounds Extent() {
        // Starts inside out, so that the first vertex sets both ends; with no quads it stays that
        // way.
        Bounds extent{Vec2(INFINITY), Vec2(-INFINITY)};
        for (const auto& quad : Shapes().Quads()) {
            for (const auto& v : quad) extent = {glm::min(extent.min, v.position), glm::max(extent.max, v.position)};
        }
        return extent;
    }
};

TEST_F(FrameTest, DrawsWhatIsInViewByOrderAndThenAsWritten) {
    // The view ends at x = 10. The node at 10.6 stays beyond it, while the one at 11 is three
    // times as large and reaches back in; its negative scale must not hide it. The sorted result
    // is d at -1, b and c at 0 as written, a at 1 and the large one at 2.
    const auto root = Build(R"(
children:
  - {name: a, position: [4, 0], SpriteRenderer: {sprite: fx/square, order: 1}}
  - {name: b, position: [2, 0], SpriteRenderer: {sprite: fx/square}}
  - {name: c, position: [3, 0], SpriteRenderer: {sprite: fx/square}}
  - {name: d, position: [1, 0], SpriteRenderer: {sprite: fx/square, order: -1}}
  - {name: outside, position: [10.6, 0], SpriteRenderer: {sprite: fx/square}}
  - {name: reachesIn, position: [11, 0], scale: -3, SpriteRenderer: {sprite: fx/square, order: 2}}
  - {name: disabled, SpriteRenderer: {sprite: fx/square, enabled: false}}
  - {name: empty, SpriteRenderer: {}})");
    const std::vector<Vec2> expected{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {11, 0}};
    EXPECT_EQ(Centers(), expected);

    root->Find("b")->SetActive(false);
    root->Find("b")->SetActive(true);
    EXPECT_EQ(Centers(), expected) << "blinking must not change what covers what";

    root->Find("c")->Get<SpriteRenderer>()->order = -2;
    const std::vector<Vec2> reordered{{3, 0}, {1, 0}, {2, 0}, {4, 0}, {11, 0}};
    EXPECT_EQ(Centers(), reordered) << "an order changed since the last picture holds at once";
    // All five quads share one batch, whose count has to match what is really drawn.
    ASSERT_EQ(Shapes().Batches().size(), 1u);
    EXPECT_EQ(Shapes().Batches()[0].quadCount, reordered.size()) << "what was drawn out of order is undone";

    // Between two pictures in order, renderers come and go, and each picture merges in those that came.
    EXPECT_EQ(Centers(), reordered);
    root->Find("a")->SetActive(false);
    Build("{position: [5, 0], SpriteRenderer: {sprite: fx/square, order: -1}}", root);
    // Off and on again, d must return to its old place ahead of the newcomer, which has the same
    // order of -1 but was built later.
    root->Find("d")->SetActive(false);
    root->Find("d")->SetActive(true);
    const std::vector<Vec2> changed{{3, 0}, {1, 0}, {5, 0}, {2, 0}, {11, 0}};
    EXPECT_EQ(Centers(), changed);
    root->Find("a")->SetActive(true);
    EXPECT_EQ(Centers(), (std::vector<Vec2>{{3, 0}, {1, 0}, {5, 0}, {2, 0}, {4, 0}, {11, 0}}));

    // With no layer bits set the camera sees nothing, though all the renderers are still active.
    camera->Get<Camera>()->layers.bits = 0;
    EXPECT_TRUE(Centers().empty());
}

TEST_F(FrameTest, OnlyANinthTextureOrAClipStartsAnotherBatch) {
    // A deque leaves its elements where they are as it grows, so references to earlier textures
    // stay valid; a vector would move them.
    std::deque<Texture> textures;
    DrawList& list = BuildFrame().overlay;
    const Bounds box{{0, 0}, {10, 10}};
    // Each round adds one new texture, reuses the first and draws a plain rectangle, with
    // differing blend and flash values. None of that may split the batch, and afterwards every
    // texture slot is taken, so the next new texture must.
    for (int i = 0; i < DrawList::maxTextureSlots; ++i) {
        list.AddTexture(textures.emplace_back(1, 1), box, {.additive = 1});
        list.AddTexture(textures.front(), box, {.flash = 1});
        list.AddRect(box, {});
    }
    EXPECT_EQ(list.Batches().size(), 1u);
    list.AddTexture(textures.emplace_back(1, 1), box, {});
    EXPECT_EQ(list.Batches().size(), 2u);
    // Setting the same clip a second time changes nothing, so the two rounds add one batch, not
    // two.
    for (int i = 0; i < 2; ++i) {
        list.SetClip(box);
        list.AddRect(box, {});
    }
    EXPECT_EQ(list.Batches().size(), 3u);
}

TEST_F(FrameTest, ABoxIsPlacedCornerByCornerAndKeptOnlyIfItReachesIntoTheView) {
    DrawList list;
    list.Reset({{0, 0}, {10, 10}}, {10, 10});
    // Turned a quarter about (5, 5): its corners go counter-clockwise from the bottom left of its own rectangle, each
    // welded to the grid and with the texture's corner that belongs to it.
    Texture texture(1, 1);
    list.transform = {glm::mat3_cast(RotationZ(90)), {5, 5, 0}};
    list.AddTexture(texture, {{0, 0}, {2, 1}}, {});
    ASSERT_EQ(list.Quads().size(), 1u);
    // The turn takes (x, y) to (5 - y, 5 + x), so the corner (2, 1) goes to (4, 7). The comparison
    // is exact, which works because the corners are snapped to the grid.
    const std::pair<Vec2, Vec2> corners[] = {{{5, 5}, {0, 0}}, {{5, 7}, {1, 0}}, {{4, 7}, {1, 1}}, {{4, 5}, {0, 1}}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(list.Quads()[0][i].position, corners[i].first) << "corner " << i;
        EXPECT_EQ(list.Quads()[0][i].uv, corners[i].second) << "corner " << i;
    }

    // Back to no transform, so that the boxes below are given directly in the coordinates of the
    // view.
    list.transform = {};
    // The second box has all its corners outside and still shows, since it covers the whole view;
    // testing corners alone would drop it.
    const std::pair<Bounds, bool> boxes[] = {
        {{{1, 1}, {2, 2}}, true},      {{{-5, -5}, {15, 15}}, true}, {{{9.5f, 9.5f}, {12, 12}}, true},
        {{{10, 1}, {11, 2}}, false},   {{{-1, 1}, {0, 2}}, false},   {{{1, 10}, {2, 11}}, false},
        {{{1, -1}, {2, 0}}, false},    {{{-3, 1}, {-2, 2}}, false},  {{{1, 12}, {2, 13}}, false},
        {{{-5, 11}, {15, 12}}, false}, {{{11, -5}, {12, 15}}, false}};
    for (const auto& [box, shows] : boxes) {
        // The list keeps what earlier rounds added, so a box counts as shown if it makes the list
        // longer.
        const size_t before = list.Quads().size();
        list.AddRect(box, {});
        EXPECT_EQ(list.Quads().size() > before, shows) << box.min.x << ", " << box.min.y << " to " << box.max.x << ", "
                                                       << box.max.y << ": edges that merely touch do not show";
    }
}

TEST_F(FrameTest, SlicedAndTiledSpritesFillTheirSize) {
    const auto renderer =
        Build("SpriteRenderer: {sprite: fx/rounded, size: [2.5, 2], drawMode: Sliced}")->Get<SpriteRenderer>();
    // Nine quads make three rows of three, starting at the bottom left. That corner of the sprite
    // is at (-1.25, -1), so a centre at (-1.15, -0.9) means a corner piece of 0.2 by 0.2, not
    // stretched with the sprite.
    ASSERT_EQ(Centers().size(), 9u);
    EXPECT_LT(Distance(Centers()[0], Vec2(-1.15f, -0.9f)), 0.001f) << "a corner keeps its size";

    renderer->drawMode = SpriteRenderer::DrawMode::Tiled;
    EXPECT_EQ(Centers().size(), 6u);
    // Compared exactly: the tiles may neither stick out over the given size nor stop short of it.
    EXPECT_EQ(Extent().Size(), Vec2(2.5f, 2));
}

TEST_F(FrameTest, CameraMapsBetweenWorldAndScreen) {
    Build("Camera: {order: 1}");
    Build("Camera: {order: -1, target: Showcase/preview}");
    // Neither the camera of order 1 nor the one that draws into a target may take the place of the
    // fixture's camera.
    ASSERT_EQ(Camera::Main(), camera->Get<Camera>());
    camera->SetPosition({3, 1, -10});
    // One unit is 10 pixels, and the view now begins at (-7, -4). So (13, 1) maps to (20 * 10, 5 *
    // 10), and the pixel (0, 100) maps back to (-7, 6). Screen y grows upwards, and the way back
    // ends at z = 0 instead of the camera's -10.
    EXPECT_EQ(Camera::Main()->WorldToScreen({13, 1, 0}), Vec3(200, 50, 0));
    EXPECT_EQ(Camera::Main()->ScreenToWorld({0, 100}), Vec3(-7, 6, 0));
}

TEST_F(FrameTest, ParticlesFlyAndDieWithoutBeingDrawn) {
    const auto effect = Build(R"(
ParticleSystem: {sprites: fx/square, burst: 3, lifetime: 1, speed: 2, direction: 0, spread: 0, gravity: 4, destroyWhenDone: true}
children: [{name: slow, ParticleSystem: {rate: 10, duration: 1, lifetime: 0.5}}])");
    effect->SetPosition({1, 0, 0});
    Frames(31);
    effect->SetPosition({-5, 0, 0});
    ASSERT_EQ(Centers().size(), 3u);
    // Half a second of flight carries a particle 2 * 0.5 = 1 to the right and 4 * 0.25 / 2 = 0.5
    // down from its start at (1, 0).
    EXPECT_LT(Distance(Centers()[0], Vec2(2, -0.5f)), 0.01f) << "from where the spawner put it, not where it is now";
    Frames(50);
    // After 81 frames the burst, which lives one second, is gone. The child emits for one second
    // and its particles last another half, so it is done by 1.5 seconds, and the 96th frame finds
    // the whole effect destroyed.
    EXPECT_TRUE(Centers().empty());
    EXPECT_TRUE(effect) << "its child is still playing";
    Frames(15);
    EXPECT_FALSE(effect);
}

TEST_F(FrameTest, AnEffectThatHasPlayedOutIsDrawnInItsPlaceWhenItPlaysAgain) {
    const auto root = Build(R"(
children:
  - {name: under, position: [-2, 0], SpriteRenderer: {sprite: fx/square}}
  - {name: effect, ParticleSystem: {sprites: fx/square, burst: 1, lifetime: 0.5, speed: 0}}
  - {name: over, position: [2, 0], SpriteRenderer: {sprite: fx/square}})");
    const std::vector<Vec2> all{{-2, 0}, {0, 0}, {2, 0}};
    Frames(2);
    EXPECT_EQ(Centers(), all);
    // A second is twice the particle's lifetime, so nothing is left to draw.
    Frames(60);
    EXPECT_EQ(Centers(), (std::vector<Vec2>{{-2, 0}, {2, 0}}));
    const auto effect = root->Find("effect")->Get<ParticleSystem>();
    EXPECT_TRUE(effect->Resting(Handler::OnLateFrame)) << "played out, it has nothing to do";
    // Playing again has to end the rest as well; otherwise the new particle would never be moved
    // on or removed.
    effect->Play();
    EXPECT_FALSE(effect->Resting(Handler::OnLateFrame));
    Frames(2);
    EXPECT_EQ(Centers(), all) << "between the two sprites, as it was made";
    root->Find("effect")->SetActive(false);
    EXPECT_EQ(Centers(), (std::vector<Vec2>{{-2, 0}, {2, 0}}));
}

TEST_F(FrameTest, ParticlesKeepTheirRateAtAnySpeedAndStartAfreshFromAPool) {
    const auto system = Build("ParticleSystem: {sprites: fx/square, rate: 20, lifetime: 1}")->Get<ParticleSystem>();
    // A rate of 20 with a lifetime of one second keeps about 20 alive at any speed. At scale 8 a
    // frame lasts 0.13 seconds and owes 2.7 particles, so births cannot be limited to one a frame.
    // At scale 0 nothing is born and nothing ages, and the count stands still.
    for (float scale : {1, 8, 0}) {
        Time::SetScale(scale);
        Frames(90);
        EXPECT_NEAR(system->ParticleCount(), 20, 1) << scale;
    }
    Time::SetScale(1);
    system->Stop();
    // Half a second without births lets the older half die, which leaves about 10.
    Frames(30);
    EXPECT_NEAR(system->ParticleCount(), 10, 1);

    // Off and on stands for reuse from a pool: the old particles are gone, and the earlier Stop no
    // longer holds.
    system->SetActive(false);
    system->SetActive(true);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_TRUE(system->Emitting());
}

TEST_F(FrameTest, TrailReachesBackItsTimeAndRunsOut) {
    const auto trail = Build("TrailRenderer: {time: 0.25}")->Get<TrailRenderer>();
    for (int i = 0; i < 60; ++i) {
        trail->node->Move({0.1f, 0, 0});
        Frames(1);
    }
    // Sixty moves of 0.1 end at x = 6. A time of 0.25 seconds is 15 frames or 1.5 units, so the
    // tail is at 4.5.
    EXPECT_NEAR(Extent().max.x, 6, 0.01f);
    EXPECT_NEAR(Extent().min.x, 4.5f, 0.01f);
    trail->emitting = false;
    // One frame more than the trail's 15, so its last point has run out.
    Frames(16);
    EXPECT_TRUE(Centers().empty());
}

}  // namespace
