#pragma once

#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "support/scene_test.h"

/// A black screen of 200 by 100 pixels that shows x from -10 to 10 and y from -5 to 5.
class DrawingTest : public SceneTest {
protected:
    DrawingTest() { Service<Screen>().size = {200, 100}; }

    static Frame& BuildFrame() {
        Service<Clocks>().BeginPicture();
        return Service<Graphics>().BuildFrame();
    }

    Ref<Node> camera = Build("Camera: {orthographicSize: 5, background: '#000000'}");
};
