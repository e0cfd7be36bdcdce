#pragma once

#include "engine/scene/component.h"

class Button;
class GameOverPanel;
class Image;
class MobileCanvas;
class MonsterWaveTimePanel;
class PlayerExperiencePanel;
class RobotBagPanel;
class TilesMapPanel;
class WeaponsDamageStatisticsPanel;
enum class RelicChoosePanelEnum;

/// The root of the heads-up display, and the switchboard that shows its parts and opens panels over it. Only the
/// upgrade panel and the map pause the game from here. A scene leaves empty the references to what it does not have.
class MainCanvas : public Component {
public:
    static inline Ref<MainCanvas> instance;

    Ref<Node> basePanelsRoot;  ///< Every widget that a modal panel hides.
    Ref<Node> relicPanelsRoot;
    Ref<Node> devicePanelsRoot;
    Ref<Node> choicePanelsRoot;  ///< The weapons', trinkets' and truck abilities'.
    Ref<Node> upgradePanel;
    Ref<Node> upgradeButtonPanel;
    Ref<Node> bluePrintPanel;
    Ref<Node> truckReturnPanel;
    Ref<TilesMapPanel> tilesMapPanel;
    Ref<Node> showBluePrintPanelButton;
    bool showExclamationMark = false;
    Ref<Image> exclamationMarkImage;
    bool showOptionsPanel = false;
    Ref<Node> optionsPanel;  ///< The developers'.
    bool showUpgradePanel = false;
    Ref<MonsterWaveTimePanel> monsterWaveTimePanel;
    Ref<RobotBagPanel> robotBagPanel;
    Ref<WeaponsDamageStatisticsPanel> weaponsDamageStatisticsPanel;
    Ref<Button> showMapButton;
    Ref<MobileCanvas> mobileControllerCanvas;
    Ref<PlayerExperiencePanel> playerExperiencePanel;
    Ref<GameOverPanel> currentGameOverPanel;

    void OnCreate() override { instance = this; }
    void OnStart() override;

    /// The touch controls go and come with the base panels.
    void HideBasePanelsRoot() { SetBasePanels(false); }
    void ShowBasePanelsRoot() { SetBasePanels(true); }
    void ShowUpgradeButtonPanel();
    void ShowTruckReturnPanel();
    void UpdateOptionsPanel();
    void ShowOrHideOptionsPanel();
    /// The map needs the topographic survey, and a level with an underground.
    void UpdateShowMapButton();
    /// Marks the upgrade button until the panel is next opened.
    void UpgradePanelNewStuff() { SetExclamationMark(true); }
    void ShowBluePrintPanelButtonClick() { SetBluePrintPanel(true); }
    void BluePrintPanelCloseButtonClick() { SetBluePrintPanel(false); }
    void BackToSpaceButtonClick();

    /// Whether the player could press the upgrade button now.
    bool OffersUpgrades() const { return upgradePanel && upgradeButtonPanel && upgradeButtonPanel->Active(); }
    void ShowUpgradePanel();
    void CloseUpgradePanel();
    void ShowMapPanel() { SetMapPanel(true); }
    void HideMapPanel() { SetMapPanel(false); }

    // Modal panels (main_canvas_panels.cpp). Each destroys itself when it closes.
    void SpawnRelicChoosePanel(int level);
    void SpawnRelicChoosePanel(RelicChoosePanelEnum targetType, const std::string& templateName);
    void SpawnRewardRelicChoosePanel();
    void SpawnTrinketChoosePanel();
    void SpawnSupplyBoxOpenedOptionsPanel();

    void SpawnWeaponChoosePanel();
    void SpawnWeaponChoosePanelFast();

    void SpawnDeviceChoosePanel();
    void SpawnRewardMiningDevicePanel();
    void SpawnTruckAbilityChoosePanel();

    /// Hides the widgets now, and shows the run's summary or the tutorial's defeat a moment later.
    void SpawnGameOverPanel();
    void SpawnGameOverPanelDelay();
    void SpawnGameOverPanelInOpenSceneDelay();

private:
    void SetBasePanels(bool shown);
    void SetExclamationMark(bool shown);
    void SetBluePrintPanel(bool shown);
    void SetUpgradePanel(bool open);
    void SetMapPanel(bool shown);
};
