/*
 * Times copying a small tree of nodes out of a template and starting the copies. The template is
 * parsed once, before the loop, and clearing the scene is kept out of the timing.
 */
#include <benchmark/benchmark.h>

#include "engine/app/engine.h"
#include "engine/scene/scene.h"

namespace {

class BenchWalker : public Component {
public:
    float speed = 1, life = 10;
    Vec3 heading;
    Ref<Node> body;

    void OnStep() override { node->Move(heading * speed); }
};
COMPONENT(BenchWalker, Component, FIELDS(speed, life, heading, body));

/// 1,500 objects of four nodes each, created and started.
void BM_SpawnFromTemplate(benchmark::State& state) {
    Engine engine({});
    // The root, body, wing and shadow each carry a BenchWalker, and two of these refer to another
    // node of the tree by its name.
    const auto source = Template::FromData(Data::FromText(R"(
        BenchWalker: {speed: 2, body: body}
        children:
          - {name: body, BenchWalker: {body: wing}, children: [{name: wing, BenchWalker: }]}
          - {name: shadow, BenchWalker: })",
                                                          "walker"),
                                           "walker");
    Scene& scene = Service<Scene>();

    for (auto _ : state) {
        for (int i = 0; i < 1500; ++i) Spawn(Ref(source.get()), Vec3(i, 0, 0));
        scene.StartPending();

        // Emptied after each iteration, or the copies would pile up and later iterations would run
        // in a fuller scene.
        state.PauseTiming();
        scene.Root().DestroyChildren();
        engine.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SpawnFromTemplate)->Unit(benchmark::kMillisecond);

}  // namespace
