/*
 * Runs the passes of a frame in a fixed order: input and clocks, as many fixed steps as are due,
 * perhaps none, then the frame passes, with layout last.
 */
#include "engine/app/engine.h"

#include "engine/anim/tweens.h"
#include "engine/input/input_state.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/ui/ui.h"

Engine::Engine(const Options& options) {
    Service<Logger>();
    Service<AssetFolders>() = {options.assetFolders, options.bakedFolder};
    Random::Seed(options.seed);
}

Engine::~Engine() {
    // May be the second call, after an explicit Quit. Components go before the resources are
    // unloaded, and the services member outlives this body.
    Quit();
    Service<Resources>().UnloadAll();
}

void Engine::Quit() {
    Service<Scene>().Quit();
    Service<Scheduler>().Clear();
}

void Engine::Frame() {
    auto& clocks = Service<Clocks>();
    auto& scene = Service<Scene>();
    auto& scheduler = Service<Scheduler>();

    Service<InputState>().BeginFrame(Time::frame);
    clocks.BeginFrame();
    while (clocks.NextStep()) Step();

    scheduler.DestroyDue();
    Service<Ui>().DeliverPointerEvents();
    scene.RunSteps(Handler::OnFrame);
    scheduler.RunDueCalls();
    scheduler.ResumeRoutines();
    // After the frame handlers, calls and routines, so tweens they start begin in this frame, and
    // before OnLateFrame, which sees the values written.
    Service<Tweens>().Update();
    scene.RunSteps(Handler::OnLateFrame);
    scene.EndFrame();
    Service<Ui>().LayOut();
}

void Engine::Step() {
    auto& scheduler = Service<Scheduler>();

    scheduler.DestroyDue();
    Service<Scene>().RunSteps(Handler::OnStep);
    Service<Physics>().Step();
    scheduler.ResumeRoutines();
}
