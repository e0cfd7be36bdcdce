/*
 * Places and shows what appears briefly over the game: tooltips, hint cards with their frames, a
 * marker for a truck out of view, colour fades and spawned pop-ups. Every frame it decides whether
 * the tips must wait and, on a planet, moves the truck's marker. The tooltips are positioned
 * through PlaceTooltip, which keeps them inside the canvas. The flags guidesShown and tipsWaiting
 * share control of the tips' root, so both setters work its visibility out from the two together.
 */
#include "game/ui_round/effects/effect_canvas.h"

#include "engine/anim/tween.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/flow/game_manager.h"
#include "game/core/platform/platform_manager.h"
#include "game/mining/robot/miner_robot.h"
#include "game/truck/miner_truck.h"
#include "game/ui_hub/focus/controller_select_panel.h"
#include "game/ui_hub/station/space_main_canvas.h"
#include "game/ui_round/effects/overlays.h"
#include "game/ui_round/hud/main_canvas.h"
#include "game/ui_round/tutorial/tip_container.h"

COMPONENT(EffectCanvas, Component,
          FIELDS(canSpawnHittedEffect, descriptionPanel, relicForWeaponDetailPanel, descriptionTitleText,
                 descriptiobDescriptionText, upgradeIntroductionPanel, controllerSelectPanel, tipsRootPanel,
                 tipsContainerList, truckScreenPos, truckPosIconImage, enterCaveMask, tipStacking),
          OPERATIONS(ShowDescriptionPanel, HideDescriptionPanel, ShowUpgradeIntroductionPanel,
                     ShowRelicForWeaponDetailPanel, SpawnTruckHittedEffectMask, EnterCaveMaskFadeIn,
                     EnterCaveMaskFadeOut));

namespace {

constexpr float tooltipSeconds = 0.15f;
constexpr float screenMargin = 12;
constexpr float markerInset = 30;  ///< Pixels, toward the robot.
constexpr float highlightPadding = 24;

/// Ends the panel a line below its text, which hangs from its top and grows.
void FitHeight(RectTransform& panel, Text& text) {
    // The layout is brought up to date first, because the next line reads the size of the text.
    text.Arrange();
    // The anchored y is negative below the panel's top, so subtracting it adds the space above the
    // text. A text 80 high at y -50 with letters of size 20 gives 80 + 50 + 20 = 150.
    panel.SetSize({panel.size.x, text.Rect().Size().y - text.Rect().AnchoredPosition().y + text.size});
}

}  // namespace

void EffectCanvas::OnCreate() {
    instance = this;
    // The focus ring must have set its instance before this runs.
    controllerSelectPanel = ControllerSelectPanel::instance->Get<RectTransform>();
}

void EffectCanvas::OnFrame() {
    // Stands before the scene test so that tips also make way for panels away from a planet.
    SetTipsWaiting(PanelOpen());
    if (GameManager::instance->thisGameScene != GameScene::Planet) return;
    const Vec3 truck = MinerTruck::instance->Position();
    const Vec2 screen = Screen::Size();
    truckScreenPos = Camera::Main()->WorldToScreen(truck);
    // Clamping leaves a point unchanged only if it is on the screen, borders included. On a screen
    // 1920 wide, x = 2000 becomes 1920, so the truck counts as out of view.
    const bool inView = glm::clamp(truckScreenPos, Vec2(0), screen) == truckScreenPos;
    truckPosIconImage->SetActive(!inView && MinerTruck::instance->node->Active());
    if (inView) return;
    const Vec2 edge{std::clamp(truckScreenPos.x, 0.f, screen.x), std::min(truckScreenPos.y, screen.y)};
    const Vec2 toRobot = Normalized(Vec2(MinerRobot::instance->Position() - truck));
    // With the robot straight below a truck that is above a screen 1080 high, the edge point has y
    // = 1080 and the direction is (0, -1), so the marker stands at 1050.
    truckPosIconImage->SetPosition({edge + toRobot * markerInset, 0});
}

void EffectCanvas::PlaceTooltip(RectTransform& tooltip, Vec2 localPosition) {
    tooltip.SetActive(true);
    const Bounds room = AreaOf(*node), area = tooltip.Area();
    // The position is that of the tooltip's origin, so its own extents are taken off the limits.
    // In a room from -960 to 960, a tooltip reaching from 0 to 300 is held between -948 and 648.
    // The lower limit comes last and wins if the tooltip is larger than the room.
    localPosition = glm::min(localPosition, room.max - area.max - screenMargin);
    localPosition = glm::max(localPosition, room.min - area.min + screenMargin);
    tooltip.node->SetLocalPosition({localPosition, 0});
    tooltip.node->Snap();
}

void EffectCanvas::ShowDescriptionPanel(Vec3 pos, const std::string& titleString,
                                        const std::string& descriptionString) {
    descriptionTitleText->text = titleString;
    descriptiobDescriptionText->text = descriptionString;
    // The order matters: the height follows from the new text, and the clamping in PlaceTooltip
    // follows from the height.
    FitHeight(*descriptionPanel, *descriptiobDescriptionText);
    PlaceTooltip(*descriptionPanel, Vec2(node->ToLocal(pos)) + Vec2(15, -15));
    // Real time lets the tooltip open while the game is paused.
    TweenScale(descriptionPanel, 1, tooltipSeconds).RealTime();
}

void EffectCanvas::ShowDescriptionPanelFor(const Node& held, Vec3 pos, const std::string& titleString,
                                           const std::string& descriptionString) {
    ShowDescriptionPanel(pos, titleString, descriptionString);
    // Replaces the position just set; the text, height and scale from the call above still stand.
    if (PlatformManager::IsMobile()) PlaceTooltipOver(*descriptionPanel, ScreenBounds(held));
}

// Shrinks the panel and leaves its node active, unlike the other tooltips, which are switched off.
void EffectCanvas::HideDescriptionPanel() { TweenScale(descriptionPanel, 0, tooltipSeconds).RealTime(); }

void EffectCanvas::HideDescriptionPanelFast() { descriptionPanel->node->SetLocalScale(0); }

void EffectCanvas::ShowUpgradeIntroductionPanel(Vec3 pos, const std::string& introductionString) {
    PlaceTooltip(*upgradeIntroductionPanel, pos);
    upgradeIntroductionPanel->GetInChildren<Text>()->text = introductionString;
}

void EffectCanvas::PlaceTooltipOver(RectTransform& tooltip, const Bounds& held) {
    const Vec2 low(node->ToLocal(Vec3(held.min, 0))), high(node->ToLocal(Vec3(held.max, 0)));
    const Bounds room = AreaOf(*node), area = tooltip.Area();
    // Puts the tooltip's lower edge one margin above the box. With the box's top at 200 and a
    // tooltip reaching from -40 to 40, this is 200 + 40 + 12 = 252 and the upper edge is at 292.
    // If that edge would pass the room's top less the margin, the tooltip goes below the box.
    const float above = high.y - area.min.y + screenMargin;
    const bool fits = above + area.max.y <= room.max.y - screenMargin;
    // Centred over the box, whatever the tooltip's pivot.
    PlaceTooltip(tooltip,
                 {(low.x + high.x - area.min.x - area.max.x) / 2, fits ? above : low.y - area.max.y - screenMargin});
}

void EffectCanvas::ShowUpgradeIntroductionPanelOver(const Bounds& held, const std::string& introductionString) {
    upgradeIntroductionPanel->GetInChildren<Text>()->text = introductionString;
    PlaceTooltipOver(*upgradeIntroductionPanel, held);
}

void EffectCanvas::ShowUpgradeIntroductionPanelFor(const Node& held, Vec3 beside, const std::string& introductionString,
                                                   float grown) {
    // A finger holds it, and would hide what stands beside it.
    if (!PlatformManager::IsMobile()) return ShowUpgradeIntroductionPanel(beside, introductionString);
    const Bounds now = ScreenBounds(held);
    // The box grows about its centre, leaving room for the part at its enlarged size: 100 pixels
    // with `grown` at 1.2 reserve 120.
    ShowUpgradeIntroductionPanelOver(Bounds::Around(now.Center(), now.Size() * grown), introductionString);
}

void EffectCanvas::HideUpgradeIntroductionPanel() { upgradeIntroductionPanel->SetActive(false); }

void EffectCanvas::ShowRelicForWeaponDetailPanel(Vec3 pos, WeaponType targetWeaponType) {
    relicForWeaponDetailPanel->SetActive(true);
    relicForWeaponDetailPanel->targetWeaponType = targetWeaponType;
    // Reads the type set above and resizes the panel to its list, so it comes after the one and
    // before the size is used below.
    relicForWeaponDetailPanel->GetTargetWeapons();
    RectTransform& panel = *relicForWeaponDetailPanel->Get<RectTransform>();
    // Dropping by half the height makes a panel with a central pivot hang from the point.
    PlaceTooltip(panel, {pos.x, pos.y - panel.Size().y / 2});
}

void EffectCanvas::HideRelicForWeaponDetailPanel() { relicForWeaponDetailPanel->SetActive(false); }

void EffectCanvas::SpawnTruckHittedEffectMask() {
    // Tests and takes the permission in one step; RefreshCanSpawn gives it back a second later,
    // and hits in between show no mask.
    if (!std::exchange(canSpawnHittedEffect, false)) return;
    Spawn("UIPrefab/truckHittedMask", node);
    After(1, &EffectCanvas::RefreshCanSpawn);
}

void EffectCanvas::FadeCaveMask(Color from, Color to) {
    enterCaveMask->SetActive(true);
    // The starting colour is set before the tween, so a fade begun during another starts from
    // `from`. The mask stays active when the fade ends.
    enterCaveMask->color = from;
    TweenColor(enterCaveMask, to, 0.35f);
}

Ref<StuffRemindIconContainer> EffectCanvas::NewStuffRemindIconContainer() {
    return Spawn<StuffRemindIconContainer>("UIPrefab/stuffRemindIconContainer_prefab", node);
}

Ref<AddMoneyUIEffect> EffectCanvas::SpawnNewAddMoneyUIEffect() {
    return Spawn<AddMoneyUIEffect>("UIPrefab/addMoneyUIEffect", node);
}

Ref<AddMoneyUIEffect> EffectCanvas::SpawnNewAddDiamondUIEffect() {
    const auto popUp = SpawnNewAddMoneyUIEffect();
    // Changing the type after the spawn is in time, because the pop-up reads it only in FadeIn,
    // 0.35 seconds after its creation.
    popUp->thisAddMoneyType = AddMoneyUIEffect::AddMoneyType::Diamond;
    return popUp;
}

void EffectCanvas::SetGuidesShown(bool shown) {
    guidesShown = shown;
    controllerSelectPanel->SetActive(shown);
    // The ring follows guidesShown alone, but the tips also stay hidden while a panel is open.
    tipsRootPanel->SetActive(guidesShown && !tipsWaiting);
}

bool EffectCanvas::PanelOpen() {
    const GameManager& game = *GameManager::instance;
    // Whatever holds the game covers it: a choice of cards, the wave map, a found blueprint, the pause window.
    if (game.gamePausing) return true;
    // The station is judged by its own canvas alone, and without one no panel counts as open. The
    // run's checks below do not apply there.
    if (game.thisGameScene == GameScene::Space)
        return SpaceMainCanvas::instance && !SpaceMainCanvas::instance->StationInView();
    const auto hud = MainCanvas::instance;
    return game.RunIsOver() || game.showingMap || (hud && hud->showUpgradePanel);
}

void EffectCanvas::SetTipsWaiting(bool waiting) {
    // Called every frame, so it touches the root only when the value changes.
    if (std::exchange(tipsWaiting, waiting) == waiting) return;
    tipsRootPanel->SetActive(guidesShown && !tipsWaiting);
}

Ref<TipContainer> EffectCanvas::ShowTipMidDown(const std::string& text, std::string_view skipKey, std::string_view next,
                                               Ref<Node> highlight) {
    using enum TipContainer::SkipType;
    const auto card = Spawn<TipContainer>("UIPrefab/tipPanelMidDown", tipsRootPanel->node);
    card->ShowText(text);
    // Any other key, the empty one included, leaves the skip type as the prefab has it.
    if (skipKey == "space") card->SetSkipType(SpaceKeyDown);
    if (skipKey == "wasd") card->SetSkipType(WASDKeyDown);
    card->SetTargetNextTipFunctionName(std::string(next));
    // Cards already destroyed must go first, since the count of those left sets the height of the
    // new one.
    EraseDead(tipsContainerList);
    if (!tipsContainerList.empty())
        card->node->SetLocalPosition(card->node->LocalPosition() + Axis::up * (tipStacking * tipsContainerList.size()));
    // Added only after the offset is taken, so the first card is not raised; with a stacking of
    // 200 the third stands 400 higher.
    tipsContainerList.push_back(card);
    if (highlight) {
        const auto frame = Spawn<Image>("UIPrefab/heightLightPanelBox", tipsRootPanel->node);
        const Bounds target = ScreenBounds(*highlight);
        frame->SetPosition({target.Center(), 0});
        // Bounds are in screen pixels but sizes in canvas units. At a scale of 1.5, a target 300
        // pixels wide gives 200 + 24 = 224.
        const float scale = tipsRootPanel->node->GetInParents<Canvas>()->OwnScale();
        frame->Get<RectTransform>()->SetSize(target.Size() / scale + highlightPadding);
        // The card is given the frame so that the two can go together.
        card->SetTargetRectTransform(frame);
    }
    return card;
}
