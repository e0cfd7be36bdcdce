#pragma once

#include "engine/scene/component.h"

class Camera;

/// Makes a backdrop seem far away: it follows a share of the camera's travel and zoom.
class MoveWithCamera : public Component {
public:
    Vec2 cameraPosFirst;
    Vec2 beginPos;
    float moveWithCameraValue = 0;  ///< 0 stands in the world; 1 is infinitely far.
    float baseScale = 1;
    bool fixPos = true;
    bool fixScale = true;

    void OnCreate() override;
    void OnLateFrame() override;

private:
    Ref<Camera> camera;
};
