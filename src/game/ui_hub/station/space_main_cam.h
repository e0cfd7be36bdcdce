#pragma once

#include "engine/scene/component.h"

/// The hub's camera: glides between fixed views, and follows the child ship as it leaves. Needs a FittedView.
class SpaceMainCam : public Component {
public:
    enum class SpaceMainCamState {
        Idle,
        LabBase,
        LabDiamondAutoSpawner,
        LabMonterResearch,
        LabPlanetResearch,
        LabWeapons,
        LevelSelect,
        ChildShip,
        LabBank,
        LabRelicResearch,
        labTruckRepair,
        labTruckRail,
        labDeviceResearch
    };
    using enum SpaceMainCamState;

    static inline Ref<SpaceMainCam> instance;

    SpaceMainCamState thisSpaceMainCamState = Idle;
    Ref<Node> idlePos, labDASPos, labMRPos, labPRPos, labWeapons, labBasePos, levelSelectPos, labBankPos,
        relicResearchPos, truckRepairPos, truckRailPos, deviceResearchPos;
    float idleSize = 5, labSize = 5, levelSelectSize = 5;
    /// On a phone held sideways, the map stands larger, on a canvas that turns: the camera comes as close, so that the
    /// planets stay behind their buttons. This is its size on a screen at least as wide as the turned design.
    float sidewaysLevelSelectSize = 5;

    void OnCreate() override { instance = this; }
    void OnStep() override;
    /// Follows the phone as it turns while the map's planets are in view.
    void OnLateFrame() override;

    void BackToIdle() { ChangeState(Idle, idlePos, idleSize); }
    void FocusToLabBase() { ChangeState(LabBase, labBasePos, labSize); }
    void FocusToLabDAS() { ChangeState(LabDiamondAutoSpawner, labDASPos, labSize); }
    void FocusToLabMR() { ChangeState(LabMonterResearch, labMRPos, labSize); }
    void FocusToLabPR() { ChangeState(LabPlanetResearch, labPRPos, labSize); }
    void FocusToLabWeapons() { ChangeState(LabWeapons, labWeapons, labSize); }
    void FocusToLabBank() { ChangeState(LabBank, labBankPos, labSize); }
    void FocusToLabRelicResearch() { ChangeState(LabRelicResearch, relicResearchPos, labSize); }
    void FocusToLabTruckRepair() { ChangeState(labTruckRepair, truckRepairPos, labSize); }
    void FocusToLabTruckRail() { ChangeState(labTruckRail, truckRailPos, labSize); }
    void FocusToLabDeviceResearch() { ChangeState(labDeviceResearch, deviceResearchPos, labSize); }
    void FocusToLevelSelect() { ChangeState(LevelSelect, levelSelectPos, LevelSelectSize()); }
    void FocusToChildShip();

private:
    float LevelSelectSize();
    bool sideways = false;  ///< Whether the map's view was fitted to a phone held sideways.

    void ChangeState(SpaceMainCamState state, Ref<Node> anchor, float size);
};
