/*
 * Times a physics step together with the moves and neighbour queries around it. The tiles lie in
 * rows below y = 0, while monsters and shots start at random places in the field above. Both wrap
 * around at the field's right edge, so the load lasts however many iterations run.
 */
#include <benchmark/benchmark.h>

#include "engine/app/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"

namespace {

constexpr Vec2 field{80, 20};

template <class Kind>
Ref<Node> Place(std::string_view layer, Vec2 at, bool trigger, float scale) {
    const Ref<Node> node = NewNode(layer);
    node->SetLayer(Layer::Named(layer));
    node->SetPosition(Vec3(at, 0));
    node->SetLocalScale(scale);
    node->Add<Kind>([&](Kind& collider) { collider.trigger = trigger; });
    return node;
}

Vec2 Anywhere() { return field * Vec2(Random::Value(), Random::Value()); }

/// One step of that many hand-moved triggers with a neighbour query each, and of that many shots, over 2,500 tiles.
void BM_TriggerStep(benchmark::State& state) {
    const Engine engine({.assetFolders = {std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets"}});
    // Rows of 80 going down: tile 81 is centred at (1.5, -1.5).
    for (int i = 0; i < 2500; ++i) Place<BoxCollider>("Tile", {i % 80 + 0.5f, -(i / 80) - 0.5f}, false, 1);
    std::vector<Ref<Node>> monsters, shots;
    for (int i = 0; i < state.range(0); ++i) monsters.push_back(Place<CircleCollider>("Monster", Anywhere(), true, 1));
    for (int i = 0; i < state.range(1); ++i) {
        shots.push_back(Place<CircleCollider>("Shot", Anywhere(), true, 0.3f));
        shots.back()->Add<Body>([](Body& body) { body.gravityScale = 0; })->velocity = {20, 0};
    }
    const LayerMask crowd = LayerMask::Of("Monster");
    // Past x = 80 a node goes back by 80, so 80.3 becomes 0.3; otherwise it moves by the given
    // amount. Shots pass 0 because their velocity carries them.
    const auto advance = [](Node& node, float by) { node.Move({node.Position().x > field.x ? -field.x : by, 0, 0}); };

    int neighbours = 0;
    for (auto _ : state) {
        for (Ref<Node> monster : monsters) {
            advance(*monster, 0.04f);
            ForEachOverlap(Shape::Circle(monster->Position(), 0.5f), crowd, [&](Collider&) { ++neighbours; });
        }
        for (Ref<Node> shot : shots) advance(*shot, 0);
        Service<Physics>().Step();
    }
    benchmark::DoNotOptimize(neighbours);
}
// The second run, without monsters or shots, gives the cost of a step over the tiles alone.
BENCHMARK(BM_TriggerStep)->Args({1000, 300})->Args({0, 0})->Unit(benchmark::kMillisecond);

}  // namespace
