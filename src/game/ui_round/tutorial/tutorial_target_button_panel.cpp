/*
 * Drops a frame onto a button, pulses it, and clears it away on a press. The Show methods go
 * through SetTargetButton, which sizes the frame, starts the drop, leaves ShakeSoon to switch the
 * pulse on once it has landed, and sees that the button has a listener. A press there reaches
 * TargetButtonClicked through `instance`, which ends the pointing.
 */
#include "game/ui_round/tutorial/tutorial_target_button_panel.h"

#include "engine/anim/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/flow/game_manager.h"

COMPONENT(TutorialTargetButtonPanel, Component,
          FIELDS(bgImage, targetButtonBox, currentButtonImage, targetButtonBoxShakeTimer, shaking, upgradeButtonImage,
                 getOffTruckButtonImage, setSailButtonImage, lunchButtonImage),
          OPERATIONS(ShowUpgradeImage, ShowGetOffTruckButtonImage, ShowLunchButtonImage,
                     ShowSpaceSetSailLunchButtonImage, TargetButtonClicked, BeginShake, OverShake));
COMPONENT(TutorialTargetButtonClickListener, Component);

namespace {

constexpr float framePadding = 15;
constexpr float dropSeconds = 0.5f;
constexpr float pulsePerFrame = 0.02f;
constexpr float lunchPointerSeconds = 2;

}  // namespace

void TutorialTargetButtonPanel::OnFrame() {
    // While the button is out of sight, behind a panel or a conversation, so is the frame.
    if (pointing) targetButtonBox->SetActive(currentButtonImage && currentButtonImage->node->Active());
    if (!shaking) return;
    targetButtonBoxShakeTimer += pulsePerFrame;
    // Swings between 1.0 and 1.2 times the size. The timer moves 0.02 a frame, so a full swing
    // takes about 314 frames, however long they last.
    const float scale = 1.1f + 0.1f * std::cos(targetButtonBoxShakeTimer);
    targetButtonBox->node->SetLocalScale({scale, scale, 0});
}

void TutorialTargetButtonPanel::SetTargetButton(Ref<Image> image) {
    const Bounds button = ScreenBounds(*image->node);
    pointing = true;
    targetButtonBox->SetActive(true);
    bgImage->SetActive(true);
    targetButtonBox->SetPosition({button.Center(), 0});
    // Screen pixels become canvas units first: 200 by 80 pixels at scale 2 give 100 by 40, and
    // with the padding 115 by 55.
    targetButtonBox->Get<RectTransform>()->SetSize(button.Size() / Canvas::Scale() + framePadding);
    // A pulse left on from an earlier button would have OnFrame overwrite the scale during the
    // drop.
    shaking = false;
    targetButtonBox->node->SetLocalScale(10);
    // In real time, since ShowUpgradeImage pauses the game right after this.
    TweenScale(targetButtonBox, 1, dropSeconds).RealTime();
    Run(ShakeSoon());
    if (!image->Get<TutorialTargetButtonClickListener>()) image->node->Add<TutorialTargetButtonClickListener>();
    currentButtonImage = image;
}

Routine TutorialTargetButtonPanel::ShakeSoon() {
    co_await RealSeconds(dropSeconds);
    shaking = true;
}

void TutorialTargetButtonPanel::ShowUpgradeImage() {
    SetTargetButton(upgradeButtonImage);
    GameManager::instance->GamePause();
}

void TutorialTargetButtonPanel::ShowGetOffTruckButtonImage() {
    if (getOffTruckButtonImage) SetTargetButton(getOffTruckButtonImage);
}

void TutorialTargetButtonPanel::ShowLunchButtonImage() {
    if (!lunchButtonImage) return;
    SetTargetButton(lunchButtonImage);
    After(lunchPointerSeconds, &TutorialTargetButtonPanel::TargetButtonClicked);
}

void TutorialTargetButtonPanel::ShowSpaceSetSailLunchButtonImage() {
    if (setSailButtonImage) SetTargetButton(setSailButtonImage);
}

void TutorialTargetButtonPanel::TargetButtonClicked() {
    pointing = false;
    bgImage->SetActive(false);
    targetButtonBox->SetActive(false);
    shaking = false;
    // A press during the drop must also end ShakeSoon, or it would set `shaking` again after the
    // frame has gone.
    StopRoutines();
}

void TutorialTargetButtonClickListener::OnPointerDown(const PointerEvent&) {
    if (const auto panel = TutorialTargetButtonPanel::instance) panel->TargetButtonClicked();
    Remove();
}
