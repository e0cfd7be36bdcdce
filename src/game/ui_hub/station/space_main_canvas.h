#pragma once

#include "game/ui_round/panels/panel_base.h"

/// The hub's switchboard: shows one panel at a time over the station, moves the camera, and starts the departure.
class SpaceMainCanvas : public PanelBase {
public:
    static inline Ref<SpaceMainCanvas> instance;
    /// The level that is played without mining.
    static constexpr int timeCrackIndex = 5;

    Ref<Node> basePanel;  ///< Holds `buttonsPanel`, `truckSetSailPanel` and `upgradePanel`.
    Ref<Node> levelSelectPanel, truckSelectPanel;
    int planetIndex = 0;
    Ref<Node> upgradePanel, damageFixPanel, gameRoundDataPanel, moneyPanel, gameFilePanel, relicLibraryPanel,
        weaponsDataFixPanel, buttonsPanel, truckSetSailPanel, roundLootPanel;
    bool showRoundLootPanel = false;

    void OnCreate() override;
    void OnStart() override;

    /// The station itself is on screen, with its buttons, and no panel is open over it.
    bool StationInView() const;

    void ShowRoundLootPanel() { Switch({roundLootPanel}, {basePanel, buttonsPanel, moneyPanel}); }
    void ShowRoundLootPanelOver() { ReturnFrom(roundLootPanel); }

    // The road to a level.

    void SetSailButton();
    void LevelSelectCancelButton();
    void LevelSelectButton(int levelIndex);
    void ShowTruckSelectPanel();
    void TruckSelectPanelConfirmButtonClick();
    void TruckSelectPanelCancelButtonClick();

    // The station.

    void UpgradeButton();
    void UpgradePanelBackButtonClick();
    void ShowDamageFixPanel() { Switch({damageFixPanel}, {basePanel}); }
    void HideDamageFixPanel() { Switch({basePanel}, {damageFixPanel}); }
    void FilesManagerButton() { Switch({gameFilePanel}, {basePanel, moneyPanel}); }
    void HideGameFilePanel() { ReturnFrom(gameFilePanel); }
    void ShowRoundDataPanel() { Switch({gameRoundDataPanel}, {basePanel, moneyPanel, buttonsPanel}); }
    void HideRoundDataPanel() { ReturnFrom(gameRoundDataPanel); }
    void ShowRelicLibraryPanel() { Switch({relicLibraryPanel}, {basePanel, moneyPanel}); }
    void HideRelicLibraryPanel() { ReturnFrom(relicLibraryPanel); }
    void ShowWeaponLibraryPanel() { Switch({weaponsDataFixPanel}, {basePanel, buttonsPanel}); }
    void HideWeaponLibraryPanel() { ReturnFrom(weaponsDataFixPanel); }
    void BackToMenuScene();

private:
    using Panels = std::initializer_list<Ref<Node>>;

    /// Then hands whatever is on screen to the focus navigation.
    void Switch(Panels shown, Panels hidden);
    void ReturnFrom(Ref<Node> panel) { Switch({basePanel, buttonsPanel, moneyPanel}, {panel}); }
};

class TruckSetSailPanel : public Component {
public:
    void TruckSetSailButtonClick() { SpaceMainCanvas::instance->SetSailButton(); }
};
