#include "game/ui_hub/station/space_main_cam.h"

#include "engine/anim/tween.h"
#include "engine/scene/scene.h"
#include "engine/ui/fitted_view.h"
#include "game/progression/labs/labs.h"
#include "game/ui_hub/departure/space_child_ship.h"

COMPONENT(SpaceMainCam, Component,
          FIELDS(thisSpaceMainCamState, idlePos, labDASPos, labMRPos, labPRPos, labWeapons, labBasePos, levelSelectPos,
                 labBankPos, relicResearchPos, truckRepairPos, truckRailPos, deviceResearchPos, idleSize, labSize,
                 levelSelectSize),
          OPERATIONS(BackToIdle, FocusToLabBase, FocusToLabDAS, FocusToLabMR, FocusToLabPR, FocusToLabWeapons,
                     FocusToLabBank, FocusToLabRelicResearch, FocusToLabTruckRepair, FocusToLabTruckRail,
                     FocusToLabDeviceResearch, FocusToLevelSelect, FocusToChildShip));

namespace {

constexpr float glideSeconds = 0.5f;

}  // namespace

void SpaceMainCam::OnStep() {
    if (thisSpaceMainCamState != ChildShip) return;
    node->Move({Vec2(SpaceChildShip::instance->Position() - Position()) * 0.05f, 0});
}

void SpaceMainCam::FocusToChildShip() { ChangeState(ChildShip, SpaceChildShip::instance->node, levelSelectSize); }

void SpaceMainCam::ChangeState(SpaceMainCamState state, Ref<Node> anchor, float size) {
    thisSpaceMainCamState = state;
    if (LabsManager::instance) LabsManager::instance->ShowLab();
    TweenMove(node, {anchor->Position().x + 0.5f, anchor->Position().y, Position().z}, glideSeconds);
    TweenField(Get<FittedView>(), &FittedView::size, size, glideSeconds);
}
