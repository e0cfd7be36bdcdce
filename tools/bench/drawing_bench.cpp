/*
 * Times how long the processor takes to build a frame's draw lists. Each benchmark starts an
 * engine, fills the scene and then calls BuildFrames, which adds the camera and runs the timed
 * loop. No engine frame runs inside that loop, so the same scene is built again and again.
 */
#include <benchmark/benchmark.h>

#include "engine/app/engine.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

namespace {

Engine::Options WithAssets() {
    const auto folder = std::filesystem::canonical("/proc/self/exe").parent_path();
    return {{folder / "assets"}, folder / "baked"};
}

/// Culls, sorts and batches the scene, and reports what the graphics device would be asked to draw.
void BuildFrames(benchmark::State& state) {
    NewNode("camera")->Add<Camera>()->orthographicSize = 30;
    for (auto _ : state) {
        Service<Clocks>().BeginPicture();
        Service<Graphics>().BuildFrame();
    }
    // One more build, outside the timing, to read the counts from.
    const DrawList& shapes = Service<Graphics>().BuildFrame().passes[0].shapes;
    state.counters["quads"] = double(shapes.Quads().size());
    state.counters["draw_calls"] = double(shapes.Batches().size());
}

/// 5,000 sprites of one atlas, in a jumble of orders and materials.
void BM_DrawSprites(benchmark::State& state) {
    Engine engine(WithAssets());
    const std::vector sprites{Load<Sprite>("fx/glow"), Load<Sprite>("fx/star"), Load<Sprite>("fx/chip1")};
    // The empty reference is one of the choices, so some sprites get no material of their own.
    const std::vector materials{Ref<Material>(), Load<Material>("Mats/Additive"),
                                Load<Material>("Mats/MonsterHittedWhite")};
    for (int i = 0; i < 5000; ++i) {
        const auto renderer = NewNode("sprite")->Add<SpriteRenderer>();
        renderer->SetPosition(Random::InSquare(58));
        renderer->sprite = Random::Pick(sprites);
        renderer->material = Random::Pick(materials);
        renderer->order = Random::Int(0, 20);
    }
    BuildFrames(state);
}
BENCHMARK(BM_DrawSprites)->Unit(benchmark::kMillisecond);

/// 100 explosions at their height.
void BM_DrawExplosions(benchmark::State& state) {
    Engine engine(WithAssets());
    for (int i = 0; i < 100; ++i) Spawn("Effects/base/explosion", Random::InSquare(50));
    // The effects have to be brought this far here, because the loop in BuildFrames does not
    // advance them.
    for (int i = 0; i < 6; ++i) engine.Frame();
    BuildFrames(state);
}
BENCHMARK(BM_DrawExplosions)->Unit(benchmark::kMillisecond);

}  // namespace
