/*
 * Glides the hub camera to an anchor and follows the child ship as it leaves. Every change of view
 * goes through ChangeState, which records the state and starts one tween for the position and one
 * for the FittedView's size. The recorded state then decides which frame hook acts: OnStep for the
 * ship, OnLateFrame for the two views that use the level select size.
 */
#include "game/ui_hub/station/space_main_cam.h"

#include "engine/anim/tween.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fitted_view.h"
#include "engine/ui/ui.h"
#include "game/progression/labs/labs.h"
#include "game/ui_hub/departure/space_child_ship.h"

COMPONENT(SpaceMainCam, Component,
          FIELDS(thisSpaceMainCamState, idlePos, labDASPos, labMRPos, labPRPos, labWeapons, labBasePos, levelSelectPos,
                 labBankPos, relicResearchPos, truckRepairPos, truckRailPos, deviceResearchPos, idleSize, labSize,
                 levelSelectSize, sidewaysLevelSelectSize),
          OPERATIONS(BackToIdle, FocusToLabBase, FocusToLabDAS, FocusToLabMR, FocusToLabPR, FocusToLabWeapons,
                     FocusToLabBank, FocusToLabRelicResearch, FocusToLabTruckRepair, FocusToLabTruckRail,
                     FocusToLabDeviceResearch, FocusToLevelSelect, FocusToChildShip));

namespace {

constexpr float glideSeconds = 0.5f;

}  // namespace

void SpaceMainCam::OnStep() {
    if (thisSpaceMainCamState != ChildShip) return;
    // Covers a twentieth of the remaining distance in x and y each step: 10 units away it moves
    // 0.5, then 0.475 if the ship stands still.
    node->Move({Vec2(SpaceChildShip::instance->Position() - Position()) * 0.05f, 0});
}

void SpaceMainCam::OnLateFrame() {
    if (thisSpaceMainCamState != LevelSelect && thisSpaceMainCamState != ChildShip) return;
    // The size is written only when the orientation has changed since the last fit, so a running
    // size tween is otherwise left alone.
    if (sideways == Canvas::Sideways()) return;
    Get<FittedView>()->size = LevelSelectSize();
}

float SpaceMainCam::LevelSelectSize() {
    // Remembered so that OnLateFrame can notice the next turn.
    sideways = Canvas::Sideways();
    if (!sideways) return levelSelectSize;
    // Narrower than the turned design, the canvas is scaled to the screen's width.
    return sidewaysLevelSelectSize * std::max(Screen::Size().y, 1.f) / (Canvas::touchSize.x * Canvas::TurnedScale());
}

void SpaceMainCam::FocusToChildShip() { ChangeState(ChildShip, SpaceChildShip::instance->node, LevelSelectSize()); }

void SpaceMainCam::ChangeState(SpaceMainCamState state, Ref<Node> anchor, float size) {
    thisSpaceMainCamState = state;
    if (LabsManager::instance) LabsManager::instance->ShowLab();
    // The camera keeps its own z; only x and y come from the anchor.
    TweenMove(node, {anchor->Position().x + 0.5f, anchor->Position().y, Position().z}, glideSeconds);
    TweenField(Get<FittedView>(), &FittedView::size, size, glideSeconds);
}
