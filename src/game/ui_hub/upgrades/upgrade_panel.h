#pragma once

#include "game/ui_round/panels/panel_base.h"

class Image;
class RectTransform;
class Slider;
class Template;
class Text;
class UpgradeContainer;
class UpgradePageMark;
class UpgradePanelDataSO;

/// Where upgrade levels are bought: tabs across the top, and a row for each upgrade of the open page. The hub's copy
/// sells lasting levels for diamonds; a run's copy sells levels for that run, for gold. On a canvas turned for a phone
/// held sideways, the window fills the screen, the tabs stand in longer rows and the rows of upgrades in two columns,
/// as large as upright where the screen is wide enough; a phone turned while the panel is open lays it out again.
class UpgradePanel : public PanelBase {
public:
    static inline Ref<UpgradePanel> instance;

    Ref<UpgradePanelDataSO> currentUpgradePanelDataSO;
    Ref<Template> upgradeContainerPrefab;  ///< By default the platform's row.
    std::vector<Ref<UpgradeContainer>> upgradeContainerList;
    Ref<RectTransform> upgradePageMarkRoot;  ///< In the content of a ScrollView.
    std::vector<Ref<UpgradePageMark>> upgradePageMarkList;
    Ref<UpgradePageMark> currentUpgradePageMark;
    bool upgradeInSpace = false;
    Ref<Text> currentPageDiamondsSpentCountText;
    std::vector<Ref<UpgradePanelDataSO>> upgradePanelDataSOlist;
    float containerYPosIdle = 900;  ///< The first row lies one step below this.
    float containerDistance = 320;
    int upgradeTimeThisGameRound = 0;

    Ref<RectTransform> frame;  ///< Grows upward with the rows of tabs.
    Ref<Image> pageIcon;
    Ref<Text> pageTitle, emptyPageText, moneyText;
    /// Only in a run.
    Ref<Slider> lifeSlider;
    Ref<Text> lifeText;
    Ref<Node> autoUpgradeButton;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

    /// Rebuilds the tabs from what is equipped now, and opens the first.
    void InitPages();
    void SwitchUpgradePageMark(Ref<UpgradePageMark> mark);
    /// Shows the tab's page without making it the current tab, or moving the camera or the focus.
    void SwitchUpgradePangeMarkNoChangeView(Ref<UpgradePageMark> mark);
    void ChangeUpgradePanelDataSO(Ref<UpgradePanelDataSO> page);
    void LastPanelButtonClick() { TurnPage(-1); }
    void NextPanelButtonClick() { TurnPage(1); }
    /// Turns the hub's camera to the building of the tab's page.
    void ChangeSpaceCamView(Ref<UpgradePageMark> mark);
    /// Adds a weapon's page to the list, equipped or not.
    void CheckWeaponUpgradePanelDataInOpenScene(const std::string& name);
    static std::string CombineUpgradePangeNameAndDetail(std::string_view pageName, std::string_view upgradeName);

    /// Prices the rows anew.
    void RefreshAllContainers();
    void UpdateAllContainersCanBuyColor();
    void UpdateCurrentPageSpentDiamondsCountText();
    void UpgradeTimePlusOne() { ++upgradeTimeThisGameRound; }

    /// Takes back every hub level, refunds what they cost, and saves.
    void ReallocateAllDiamondsButtonClick();
    /// Buys the levels owed for skipped waves, going round the open page's longer rows.
    void AutoUpgradeNeedUpgradeTime();

private:
    // The list of pages, in upgrade_panel_pages.cpp.
    void GetUpgradePanelDataSOs();
    void CheckMiningTool();
    void CheckAllWeaponUpgradePanelDatas();
    void AddPage(std::string_view folder, std::string_view name);

    void EmptyPages();
    void SpawnUpgradePageMarks();
    void SortUpgradePageMarks();
    void FitFrameToMarks(int rows);
    void TurnPage(int step);
    void HandOverButtons();

    /// Held sideways, the room that the purse, the life and the buttons take at the bottom.
    static constexpr float sidewaysBar = 240;
    /// Held sideways, between the window and the screen's edges, and between the rows and what is around them.
    static constexpr float sidewaysInset = 8, sidewaysGap = 20;

    int MarksPerRow() const;
    int MarkRowsInView() const { return sideways ? 2 : 3; }  ///< Any more scroll.

    void EmptyAllContainers();
    void SpawnUpgradeContainers();
    void PlaceRows();
    void ShowPageHeading();
    Routine ContainersFadeIn(std::vector<Ref<UpgradeContainer>> rows);
    void ShowMeans();

    /// The window as authored, upright and without room for tabs.
    struct Authored {
        Vec2 position, size, frameSize, framePosition, tabsSize;
    };
    Authored authored;
    bool sideways = false;  ///< How the panel was last laid out.
    float rowScale = 1;
};
