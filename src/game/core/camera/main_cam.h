#pragma once

#include "engine/scene/component.h"

class Camera;
class GroundDetector;

/// The camera of a run. It eases after the ship, the truck or the robot, keeps inside the world's sides, and zooms
/// between a close view for mining and a wide one for fights.
class MainCam : public Component {
public:
    static inline Ref<MainCam> instance;

    Ref<Camera> thisCamera;
    Vec3 offset;  ///< From the robot, as the scene places the two.
    float worldLeftEdge = 0;
    float worldRightEdge = 0;
    bool mobileVersion = false;
    // Half the view's height.
    float cameraMiningSize = 7.5f;
    float cameraFightningSize = 13;
    float cameraSizeAddidional = 11;  ///< On a phone's upright screen; held sideways, it sees as a desktop does.
    Vec3 offsetTemp;                  ///< `offset`, with this step's lift.
    Vec3 targetPos;
    LayerMask allLayers;
    LayerMask noUILayers;
    bool noUIMode = false;
    float focusOnMinerBoxYPosOffset = 0;
    Ref<GroundDetector> fellowGroundDetector;  ///< The surface mode's probe in flight.

    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;

    // These jump.
    void FocusToLandingShipFast();
    void FocusToMinerRobot();

    /// After a moment, and not on a level without mining.
    void SwitchToMiningView();
    void SwitchToMiningViewDelay() { ZoomTo(cameraMiningSize); }
    void SwitchToFightningView() { ZoomTo(cameraFightningSize); }
    /// Zooms to the view that fits the state of the waves.
    void UpdateView();

    void CameraShake();
    void CameraShakeOver() { node->SetAngle(0); }
    void UpdateRenderingLayers();
    void ChangeRenderingMode();
    /// The surface mode's box: the view slides down to it in a second.
    void FocusOnMinerBox();
    void CameraFellowDetectorBegin(Ref<GroundDetector> detector) { fellowGroundDetector = detector; }
    void CameraFellowDetectorOver() { fellowGroundDetector = nullptr; }

private:
    float SizeOnThisScreen(float size) const { return mobileVersion && Upright() ? size + cameraSizeAddidional : size; }
    static bool Upright();
    void ZoomTo(float size);
    void JumpTo(Vec3 position);
    void ChooseTarget();

    bool zoomedUpright = true;  // The screen's shape that the last zoom was for.
};
