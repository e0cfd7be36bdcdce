#include <benchmark/benchmark.h>

#include <cstring>

#include "engine/app/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "game/core/flow/game_manager.h"
#include "game/core/landing/planet_landing_ship.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_crowd.h"
#include "game/monsters/monster_manager.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/truck/weapons/weapons_damage_statistics_manager.h"
#include "game/truck/weapons/weapons_manager.h"
#include "playtest/driver.h"

namespace {

/// A crowd with life bars, too tough to die, that has had ten seconds to close in on the truck. No wave runs, so the
/// truck takes no harm.
void Besiege(Driver& game, int crowd) {
    game.options.scene = "Planet";
    game.Restart();
    game.Wait(0.5f);
    PlanetLandingShip::instance->SetActive(false);
    GameManager::instance->LandingCompleted();
    GameManager::instance->CancelCalls();

    MonsterManager& waves = *MonsterManager::instance;
    waves.monsterWaveTimePause = true;
    const std::vector types{"normal", "walker", "gliding", "dash", "brokenLine"};
    while (std::ssize(waves.toActiveMonstersList) < crowd) {
        waves.SpawnMonsterGroup(fmt::format("{}_b_20", types[waves.toActiveMonstersList.size() / 20 % types.size()]));
    }
    for (auto monster : waves.toActiveMonstersList) {
        monster->lifeMax = 1e6f;
        monster->SetActive(true);
    }
    game.Wait(10);
}

/// One fixed step of the crowd alone.
void BM_MonsterStep(benchmark::State& state) {
    Driver game;
    Besiege(game, state.range());
    Service<Clocks>().inStep = true;
    for (auto _ : state) {
        ++Service<Clocks>().step;
        Service<Scene>().RunSteps(Handler::OnStep);
        Service<Physics>().Step();
    }
}
BENCHMARK(BM_MonsterStep)->Arg(1000)->Arg(2000)->Iterations(1000)->Unit(benchmark::kMillisecond);

/// The siege under fire from all seventeen weapons, at eight times the speed.
void Battle(Driver& game, int crowd) {
    Besiege(game, crowd);
    for (std::string_view key : weaponKeys) BluePrintAndUnlockManager::instance->EquipWeapon(std::string(key));
    WeaponsManager::instance->GetWeapons();
    Time::SetScale(8);
    game.Wait(2);
}

/// An iteration is one fixed step of the battle together with its share of the frames' work, drawing aside.
void BM_BattleStep(benchmark::State& state) {
    Driver game;
    Battle(game, state.range());

    constexpr int stepsInThreeFrames = 20;
    const uint32_t firstStep = Service<Clocks>().step;
    while (state.KeepRunningBatch(stepsInThreeFrames)) game.Frames(3);
    state.counters["steps"] = Service<Clocks>().step - firstStep;
    state.counters["monsters"] = double(MonsterManager::instance->monsters.size());
    state.counters["weapons_hitting"] = WeaponsDamageStatisticsManager::instance->activeWeaponCount;
}
BENCHMARK(BM_BattleStep)->Arg(1000)->Arg(2000)->Iterations(2000)->Unit(benchmark::kMillisecond);

/// The engine alone, without the game, for the bare crowds.
Engine::Options BareEngine() {
    return {.assetFolders = {std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets"}};
}

/// A bare body of BM_BareCrowdStep and BM_BareGridStep.
struct Bare {
    Ref<Node> node;
    Ref<Collider> hull;
};

/// Where the bare crowds close in.
constexpr Vec2 bareTruck{0, 1};

/// The floor under BM_BattleStep: as many bare bodies, each the size of a monster's collider and on its layer, walking
/// towards the truck's place and pushed apart by their neighbours as the crowd is. Each step asks every body's
/// neighbours where all stood when it began, then moves them all, and the physics places their colliders. No monster,
/// weapon, tween or frame runs. The bodies have had ten seconds to close in, as in the siege.
/// `gather(bodies)` begins each step; `ask(here, body, found)` gives the sum of the unit vectors from each neighbour to
/// `here` and lists the neighbours.
template <class Gather, class Ask>
void RunBareCrowd(benchmark::State& state, Gather&& gather, Ask&& ask) {
    constexpr float radius = 0.55f, elbowPush = 0.05f, speed = 2, stopAt = 3.6f;
    std::vector<Bare> bodies;
    for (int i = 0; i < state.range(); ++i) {
        const Ref<Node> node = NewNode("body");
        node->SetLayer(Layer::Named("Monster"));
        const float side = i % 2 ? 1 : -1;
        node->SetPosition({bareTruck.x + side * Random::Real(10, 30), Random::Real(0, 4), 0});
        const Ref<CircleCollider> hull = node->Add<CircleCollider>([&](CircleCollider& collider) {
            collider.trigger = true;
            collider.radius = radius;
        });
        bodies.push_back({node, hull});
    }

    std::vector<Vec2> moves(bodies.size());
    std::vector<Ref<Node>> found;
    int64_t neighbours = 0;
    const auto step = [&] {
        gather(std::as_const(bodies));
        for (size_t i = 0; i < bodies.size(); ++i) {
            const Vec2 here = bodies[i].node->Position();
            Vec2 move = elbowPush * ask(here, bodies[i].node, found);
            neighbours += std::ssize(found);
            move.y = std::max(move.y, std::min(0.f, -here.y));  // Not into the ground.
            const Vec2 toTruck = bareTruck - here;
            if (const float distance = glm::length(toTruck); distance > stopAt) {
                move += toTruck * (speed * Time::step / distance);
            }
            moves[i] = move;
        }
        for (size_t i = 0; i < bodies.size(); ++i) bodies[i].node->Move(Vec3(moves[i], 0));
        Service<Physics>().Step();
    };
    for (int i = 0; i < 500; ++i) step();

    neighbours = 0;
    for (auto _ : state) step();
    state.counters["neighbours"] = double(neighbours) / double(state.iterations()) / double(bodies.size());
}

/// The bare crowd asking the battle's own search, packed anew at every step from the colliders as the monsters'
/// manager packs it.
void BM_BareCrowdStep(benchmark::State& state) {
    const Engine engine(BareEngine());
    MonsterCrowd crowd;
    const auto gather = [&](const std::vector<Bare>& bodies) {
        for (const Bare& body : bodies) {
            const Bounds bounds = body.hull->WorldBounds();
            crowd.Add({body.hull->NodePosition(), bounds.Center(), bounds.Size().x / 2, body.node});
        }
        crowd.Pack(bareTruck.x);
    };
    RunBareCrowd(state, gather, [&](Vec2 here, Ref<Node> body, std::vector<Ref<Node>>& found) {
        return crowd.Pressure(here, body, found);
    });
}
BENCHMARK(BM_BareCrowdStep)->Arg(1000)->Arg(2000)->Iterations(2000)->Unit(benchmark::kMillisecond);

/// The bare crowd asking the engine's grid of colliders instead, a circle for each body.
void BM_BareGridStep(benchmark::State& state) {
    const Engine engine(BareEngine());
    const LayerMask layer = LayerMask::Of("Monster");
    RunBareCrowd(
        state, [](const std::vector<Bare>&) {},
        [&](Vec2 here, Ref<Node> body, std::vector<Ref<Node>>& found) {
            found.clear();
            Vec2 pressure;
            ForEachOverlap(Shape::Circle(here, MonsterCrowd::elbowRoom), layer, [&](Collider& other) {
                if (other.node == body.Get()) return;
                const Vec2 away = here - other.NodePosition();
                pressure += away / std::sqrt(glm::dot(away, away) + 1e-10f);
                found.emplace_back(other.node);
            });
            return pressure;
        });
}
BENCHMARK(BM_BareGridStep)->Arg(1000)->Arg(2000)->Iterations(2000)->Unit(benchmark::kMillisecond);

/// What a frame drew, folded into `hash`: a change that only makes the drawing faster keeps it.
void Fingerprint(const Frame& frame, uint64_t& hash) {
    const auto add = [&hash](const DrawList& list) {
        for (const DrawList::Batch& batch : list.Batches()) {
            for (const size_t word : {batch.quadCount, size_t(batch.textureCount), size_t(batch.masking)}) {
                hash = (hash ^ word) * 0x100000001b3;
            }
        }
        static_assert(sizeof(DrawList::Quad) % sizeof(uint64_t) == 0);
        const auto bytes = std::as_bytes(std::span(list.Quads()));
        for (size_t at = 0; at < bytes.size(); at += sizeof(uint64_t)) {
            uint64_t word;
            std::memcpy(&word, &bytes[at], sizeof word);
            hash = (hash ^ word) * 0x100000001b3;
        }
    };
    add(frame.overlay);
    for (const Frame::Pass& pass : frame.passes) add(pass.shapes);
}

/// The part of a frame that BM_BuildFrame times, apart so that a profile can count it alone.
[[gnu::noinline]] Frame& DrawFrame() {
    Service<Clocks>().BeginPicture();
    Frame& frame = Service<Graphics>().BuildFrame();
    Service<Ui>().Draw(frame.overlay);
    return frame;
}

/// The processor's share of drawing a frame of that battle, the interface included: culling, sorting and batching
/// what the camera sees. The battle goes on between the frames drawn. A frame drawn first, untimed, makes the glyphs
/// and the buffers that every later frame finds ready.
void BM_BuildFrame(benchmark::State& state) {
    Driver game;
    Battle(game, state.range());
    Service<Ui>().LayOut();
    Service<Clocks>().BeginPicture();
    Service<Ui>().Draw(Service<Graphics>().BuildFrame().overlay);

    double quads = 0, calls = 0;
    uint64_t drawn = 0xcbf29ce484222325;
    for (auto _ : state) {
        state.PauseTiming();
        game.Frames(1);
        Service<Ui>().LayOut();
        state.ResumeTiming();

        const Frame& frame = DrawFrame();
        quads = double(frame.overlay.Quads().size());
        calls = double(frame.overlay.Batches().size());
        for (const Frame::Pass& pass : frame.passes) {
            quads += double(pass.shapes.Quads().size());
            calls += double(pass.shapes.Batches().size());
        }
        state.PauseTiming();
        Fingerprint(frame, drawn);
        state.ResumeTiming();
    }
    state.counters["quads"] = quads;
    state.counters["draw_calls"] = calls;
    state.SetLabel(fmt::format("drawn {:016x}", drawn));
}
BENCHMARK(BM_BuildFrame)->Arg(1000)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
