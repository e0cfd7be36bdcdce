#pragma once

#include <gtest/gtest.h>

#include "engine/app/engine.h"
#include "engine/scene/scene.h"

/// A launch with an empty scene, for tests of the engine. Any error that is logged and not taken fails the test.
class SceneTest : public testing::Test {
protected:
    SceneTest();
    ~SceneTest() override;

    /// Spawns a template that is written in the test.
    Ref<Node> Build(const std::string& yaml, Ref<Node> parent = {});
    void Frames(int count = 1);
    /// Lets real time pass, to the nearest frame.
    void Pass(float seconds) { Frames(RoundToInt(seconds / Time::frame)); }
    /// Lets frames pass until that many fixed steps have run.
    void Steps(int count = 1);
    std::vector<std::string> TakeErrors() { return Service<Logger>().TakeErrors(); }

    Engine engine;
};
