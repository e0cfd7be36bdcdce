/*
 * Runs the charge of the truck's abilities and the aim that some of them open before firing. A
 * controller fills its timer step by step, shows it on its button and fires through the virtual
 * AbilityWork. For an aimed ability, AbilityRangeDisplay follows the pointer and, on a click,
 * writes the target, direction and spent timer into the controller before it calls AbilityWork
 * itself.
 */
#include "game/truck/abilities/truck_ability_base.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/camera/main_cam.h"
#include "game/core/flow/game_manager.h"
#include "game/ui_round/hud/ability_panel.h"

COMPONENT(TruckAbilityBase, Component,
          FIELDS(truckAbilityIcon, currentTruckAbilityDataSO, abilityLevel, timer, cdSpeed, currentAbilityContainer,
                 bulletPos, bulletFlyingDir),
          OPERATIONS(AbilityTrigger, AbilityWork, LoadData, AbilityConfirm));
COMPONENT(TruckAbilityManager, Component, FIELDS(allTruckAbilityBase), OPERATIONS(ActiveController));
COMPONENT(AbilityRangeDisplay, Component,
          FIELDS(thisDisplayType, truckAbilityBase, circleSpriteRenderer, lineRenderer, cross, circleLine,
                 circleRadius),
          OPERATIONS(ShowCircle));

namespace {

// Stricter than Ready: a paused game refuses as well.
bool Driving() {
    const GameManager& game = *GameManager::instance;
    return game.thisGameState == GameState::TankMoving && !game.gamePausing;
}

}  // namespace

void TruckAbilityBase::OnStart() {
    timer = 1;
    InitAbilityContainer();
}

void TruckAbilityBase::OnStep() {
    // The defaults fill in 5 seconds at level 0 and in 2.5 at level 1. Filling stops once 1 is
    // reached, so the timer may end slightly above it.
    if (timer < 1) timer += Time::step * cdSpeed * float(abilityLevel + 1);
    if (!currentAbilityContainer) return;
    currentAbilityContainer->RenderCDMask(timer);
    currentAbilityContainer->UpdateCanUseState(GameManager::instance->thisGameState == GameState::TankMoving);
}

bool TruckAbilityBase::Ready() const {
    return GameManager::instance->thisGameState == GameState::TankMoving && timer >= 1;
}

void TruckAbilityBase::AbilityTrigger() {
    if (!Ready()) return;
    // Spent before the work, so a timer that AbilityWork sets is kept.
    timer = 0;
    AbilityWork();
}

// An aimed ability fired this way uses the bulletPos and bulletFlyingDir it last held.
void TruckAbilityBase::AbilityConfirm() {
    timer = 0;
    AbilityWork();
}

void TruckAbilityBase::InitAbilityContainer() {
    // Makes at most one button; without a panel the ability still charges, only unseen.
    if (!AbilityPanel::instance || currentAbilityContainer) return;
    currentAbilityContainer = AbilityPanel::instance->SpawnAbilityContainer();
    currentAbilityContainer->currentTruckAbilityBase = this;
    currentAbilityContainer->LoadIcon(truckAbilityIcon);
}

Ref<AbilityRangeDisplay> TruckAbilityBase::NewAbilityRangeDisplay() {
    const auto display =
        Spawn<AbilityRangeDisplay>("TruckAbilityBullets/abilityRangeDisplay", AbilityRangeDisplay::PointerPosition());
    display->truckAbilityBase = this;
    return display;
}

// The type comes as an int because the header declares this class before AbilityRangeDisplay is
// complete, so its nested enum cannot be named there. A repeated trigger gets the open aim back
// instead of stacking a second one.
Ref<AbilityRangeDisplay> TruckAbilityBase::OpenPicker(int displayType) {
    if (!picker) {
        picker = NewAbilityRangeDisplay();
        picker->SetDisplayType(AbilityRangeDisplay::DisplayType(displayType));
    }
    return picker;
}

void TruckAbilityManager::ActiveController(Ref<TruckAbilityDataSO> truckAbilityDataSO) {
    // The loop goes on after a match, so controllers that share one ability are all switched on.
    for (Ref<TruckAbilityBase> controller : allTruckAbilityBase) {
        if (controller->currentTruckAbilityDataSO != truckAbilityDataSO) continue;
        controller->node->SetActive(true);
        controller->LoadData();
    }
}

Vec3 AbilityRangeDisplay::PointerPosition() {
    if (!MainCam::instance) return {};
    Vec3 point = MainCam::instance->thisCamera->ScreenToWorld(Input::MousePosition());
    point.z = 0;
    return point;
}

void AbilityRangeDisplay::OnStep() { Follow(PointerPosition()); }

void AbilityRangeDisplay::Follow(Vec3 pointer) {
    node->SetPosition(pointer);
    const bool circle = thisDisplayType == DisplayType::Circle, line = thisDisplayType == DisplayType::LineFromTruck;
    circleSpriteRenderer->SetActive(false);
    circleLine->SetActive(circle);
    lineRenderer->SetActive(line);
    cross->SetActive(thisDisplayType == DisplayType::Cross);
    // Only the line aim has a direction; the other types leave bulletFlyingDir alone.
    if (!line) return;
    const Vec3 truck = TruckAbilityManager::instance->Position();
    lineRenderer->SetPoint(0, {});
    // Points are relative to this node, which sits at the pointer. With the truck at (2, 0) and
    // the pointer at (5, 4), the line ends at (-3, -4) and the flying direction is (0.6, 0.8).
    lineRenderer->SetPoint(1, truck - pointer);
    truckAbilityBase->bulletFlyingDir = Normalized(pointer - truck);
}

void AbilityRangeDisplay::OnFrame() {
    // Cancelling leaves the timer untouched, so the charge is kept.
    if (Input::Down(MouseButton::Right)) return node->Destroy();
    if (!armed) {
        armed = true;  // Whatever opened it must not confirm it too.
        return;
    }
    if (Input::Down(MouseButton::Left) && Driving()) Confirm();
}

void AbilityRangeDisplay::Confirm() {
    // Follows once more, so that the shot uses the pointer's place at the click and not the one
    // from the last step.
    Follow(PointerPosition());
    truckAbilityBase->bulletPos = Position();
    truckAbilityBase->timer = 0;
    // Calls the work directly, since AbilityTrigger of an aimed ability would only open the aim
    // again.
    truckAbilityBase->AbilityWork();
    node->Destroy();
}

void AbilityRangeDisplay::ShowCircle(float radius) {
    circleRadius = radius;
    circleLine->points.resize(20);
    for (int i = 0; i < 20; ++i) {
        // Dividing by 19 puts the last of the 20 points at a full turn, on top of the first, which
        // closes the ring.
        const float angle = float(i) * 2 * pi / 19;
        circleLine->SetPoint(i, Vec3(std::cos(angle), std::sin(angle), 0) * radius);
    }
}
