/*
 * Shifts and scales its node late in each frame by a share of how far the camera has moved and
 * zoomed since the start.
 */
#include "game/core/camera/move_with_camera.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"

COMPONENT(MoveWithCamera, Component,
          FIELDS(cameraPosFirst, beginPos, moveWithCameraValue, baseScale, fixPos, fixScale));

void MoveWithCamera::OnCreate() {
    // The scene's camera may not be enabled yet.
    camera = Camera::Main() ? Camera::Main() : FindInScene<Camera>(Inactive::Include);
    cameraPosFirst = camera->Position();
    beginPos = Position();
    baseScale = node->LocalScale().x;
}

void MoveWithCamera::OnLateFrame() {
    if (fixPos) {
        const Vec2 travel = Vec2(camera->node->ShownPosition()) - cameraPosFirst;
        SetPosition(Vec3(beginPos + travel * moveWithCameraValue, 0));
    }
    // At this camera size the scale stays at baseScale. At size 18 with a moveWithCameraValue of
    // 0.5, 18 / 12 = 1.5 gives a factor of 1.25.
    constexpr float unscaledSize = 12;
    if (fixScale)
        node->SetLocalScale(Lerp(1, camera->orthographicSize / unscaledSize, moveWithCameraValue) * baseScale);
}
