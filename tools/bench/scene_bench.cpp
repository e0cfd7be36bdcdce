#include <benchmark/benchmark.h>

#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "playtest/driver.h"

namespace {

/// A scene loaded from the menu for the first time in a launch: its templates and what they use read, its objects
/// built and started, and the rest of the frame in which that happens. The menu's own load is part of the launch.
void BM_LoadScene(benchmark::State& state, const char* scene) {
    Driver game;
    for (auto _ : state) {
        state.PauseTiming();
        game.Restart();
        game.Frames(1);
        state.ResumeTiming();

        LoadScene(scene);
        game.Frames(1);
    }
    if (Service<Scene>().Name() != scene) state.SkipWithError("the scene did not load");
}
BENCHMARK_CAPTURE(BM_LoadScene, Space, "Space")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_LoadScene, Planet, "Planet")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_LoadScene, Surface, "Surface")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_LoadScene, StripWorld, "StripWorld")->Unit(benchmark::kMillisecond)->Iterations(10);

/// A launch to the menu's first picture, inside the program: the services made, the menu loaded and started, one frame
/// run and its picture built. What the process, the window and the graphics driver add comes on top.
void BM_Launch(benchmark::State& state) {
    Driver game;
    for (auto _ : state) {
        game.Restart();
        game.Frames(1);
        Service<Clocks>().BeginPicture();
        Service<Ui>().Draw(Service<Graphics>().BuildFrame().overlay);
    }
}
BENCHMARK(BM_Launch)->Unit(benchmark::kMillisecond)->Iterations(10);

/// The same scene loaded again, with what it uses already read.
void BM_ReloadScene(benchmark::State& state, const char* scene) {
    Driver game;
    game.options.scene = scene;
    game.Restart();
    game.Frames(1);
    for (auto _ : state) {
        LoadScene(scene);
        game.Frames(1);
    }
}
BENCHMARK_CAPTURE(BM_ReloadScene, Planet, "Planet")->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
