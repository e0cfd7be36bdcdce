/*
 * Runs an engine on assets that lie beside the test's executable, so the working directory does
 * not matter, and with a fixed seed.
 */
#include "support/scene_test.h"

static Engine::Options TestOptions() {
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return {.assetFolders = {folder / "test_assets", folder / "assets"}, .bakedFolder = folder / "baked", .seed = 1};
}

SceneTest::SceneTest() : engine(TestOptions()) {}

SceneTest::~SceneTest() {
    // The engine quits before the errors are taken, so those logged while quitting fail the test
    // too.
    engine.Quit();
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << "logged: " << error;
}

Ref<Node> SceneTest::Build(const std::string& yaml, Ref<Node> parent) {
    const auto source = Template::FromData(Data::FromText(yaml, "test.yaml"), "test");
    return Spawn(Ref(source.get()), parent);
}

void SceneTest::Frames(int count) {
    while (count-- > 0) engine.Frame();
}

void SceneTest::Steps(int count) {
    // The goal is counted from the current step. At time scale 0 the loop gives up, even if fewer
    // steps have run.
    const uint32_t last = Service<Clocks>().step + count;
    while (Service<Clocks>().step < last && Time::Scale() > 0) engine.Frame();
}
