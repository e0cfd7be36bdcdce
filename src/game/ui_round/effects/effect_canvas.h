#pragma once

#include "engine/scene/component.h"
#include "game/truck/data/weapon_type.h"

class AddMoneyUIEffect;
class Image;
class RectTransform;
class RelicForWeaponDetailPanel;
class StuffRemindIconContainer;
class Text;
class TipContainer;

/// The canvas over the heads-up display, for what comes and goes: tooltips, flashes, markers and pop-ups.
/// What it spawns destroys itself.
class EffectCanvas : public Component {
public:
    static inline Ref<EffectCanvas> instance;

    bool canSpawnHittedEffect = true;
    Ref<RectTransform> descriptionPanel;
    Ref<RelicForWeaponDetailPanel> relicForWeaponDetailPanel;
    Ref<Text> descriptionTitleText;
    Ref<Text> descriptiobDescriptionText;
    Ref<RectTransform> upgradeIntroductionPanel;
    Ref<RectTransform> controllerSelectPanel;  ///< The scene's focus ring.
    Ref<RectTransform> tipsRootPanel;
    std::vector<Ref<TipContainer>> tipsContainerList;  ///< The hint cards on the screen, the oldest first.
    Vec2 truckScreenPos;
    Ref<Image> truckPosIconImage;
    Ref<Image> enterCaveMask;
    float tipStacking = 200;  ///< How far a hint card stands above the one shown before it; below it if negative.

    void OnCreate() override;
    void OnStart() override { HideDescriptionPanelFast(); }
    void OnFrame() override;

    // Tooltips are kept on the screen.
    /// Beside a point in screen pixels.
    void ShowDescriptionPanel(Vec3 pos, const std::string& titleString, const std::string& descriptionString);
    /// Beside a point in screen pixels under a mouse; above the part held, clear of the hand, under a finger.
    void ShowDescriptionPanelFor(const Node& held, Vec3 pos, const std::string& titleString,
                                 const std::string& descriptionString);
    void HideDescriptionPanel();
    void HideDescriptionPanelFast();
    /// Centred on a point of the canvas.
    void ShowUpgradeIntroductionPanel(Vec3 pos, const std::string& introductionString);
    /// Above a box in screen pixels, such as what a finger holds, so that the hand hides none of it; below the box
    /// where the screen is too short above.
    void ShowUpgradeIntroductionPanelOver(const Bounds& held, const std::string& introductionString);
    /// What explains a row or card that the pointer is on: at `beside`, a point of the canvas, under a mouse; above
    /// the held part, `grown` times as large as it stands now, under a finger.
    void ShowUpgradeIntroductionPanelFor(const Node& held, Vec3 beside, const std::string& introductionString,
                                         float grown = 1);
    void HideUpgradeIntroductionPanel();
    /// Hanging from a point of the canvas.
    void ShowRelicForWeaponDetailPanel(Vec3 pos, WeaponType targetWeaponType);
    void HideRelicForWeaponDetailPanel();

    /// At most once a second.
    void SpawnTruckHittedEffectMask();
    void EnterCaveMaskFadeIn() { FadeCaveMask(Color::clear, Color::black); }
    void EnterCaveMaskFadeOut() { FadeCaveMask(Color::black, Color::clear); }
    Ref<StuffRemindIconContainer> NewStuffRemindIconContainer();
    /// The caller places the pop-up and sets its count.
    Ref<AddMoneyUIEffect> SpawnNewAddMoneyUIEffect();
    Ref<AddMoneyUIEffect> SpawnNewAddDiamondUIEffect();

    /// A hint card at the bottom middle, stacked on those already there. Its skip key is "space", "wasd" or none;
    /// `next` names the tip manager's operation that shows the hint after it; `highlight`, if any, is framed until it
    /// goes.
    Ref<TipContainer> ShowTipMidDown(const std::string& text, std::string_view skipKey = {}, std::string_view next = {},
                                     Ref<Node> highlight = {});
    void TipContainerFadeOut(Ref<TipContainer> tipContainer) { std::erase(tipsContainerList, tipContainer); }

    /// The focus ring and the tips make way for a conversation.
    void ShowControllerSelectPanel() { SetGuidesShown(true); }
    void HideControllerSelectPanel() { SetGuidesShown(false); }

private:
    bool guidesShown = true, tipsWaiting = false;

    /// A panel covers the screen: one that the player opened (one of the station's, or a run's upgrades or map), or
    /// one that the game opened and waits on (the haul, a choice of cards, a found blueprint, a run's summary). The
    /// tips and their frames then wait out of sight, and no click takes them away; they come back as they were.
    static bool PanelOpen();
    void SetTipsWaiting(bool waiting);
    void RefreshCanSpawn() { canSpawnHittedEffect = true; }
    void FadeCaveMask(Color from, Color to);
    void SetGuidesShown(bool shown);
    void PlaceTooltip(RectTransform& tooltip, Vec2 localPosition);
    /// Above a box in screen pixels, or below it where the screen is too short above.
    void PlaceTooltipOver(RectTransform& tooltip, const Bounds& held);
};
