/*
 * Builds the tabs and rows of the upgrade panel and lays them out for an upright or a sideways
 * canvas. InitPages collects the pages, makes a tab for each and opens the first. Opening a tab
 * goes through SwitchUpgradePageMark, which stores the page, replaces the rows, moves the hub's
 * camera and hands the buttons to the controller focus. The layout depends on an order:
 * SortUpgradePageMarks sets the orientation and sizes the window, PlaceRows then measures the
 * space left and sets rowScale, and ContainersFadeIn grows the rows to that scale.
 */
#include "game/ui_hub/upgrades/upgrade_panel.h"

#include "engine/anim/tween.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/data/upgrade_panel_data_so.h"
#include "game/core/flow/game_manager.h"
#include "game/core/localisation/localisation_system.h"
#include "game/core/platform/platform_manager.h"
#include "game/core/save/data_persistence_manager.h"
#include "game/monsters/monster_manager.h"
#include "game/progression/labs/labs.h"
#include "game/progression/money/money_manager.h"
#include "game/progression/money/money_spent_manager.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/truck/truck_life.h"
#include "game/ui_hub/focus/controller_interactive_button.h"
#include "game/ui_hub/focus/controller_select_panel.h"
#include "game/ui_hub/station/space_main_cam.h"
#include "game/ui_hub/upgrades/upgrade_container.h"
#include "game/ui_hub/upgrades/upgrade_page_mark.h"

COMPONENT(UpgradePanel, PanelBase,
          FIELDS(currentUpgradePanelDataSO, upgradeContainerPrefab, upgradeContainerList, upgradePageMarkRoot,
                 upgradePageMarkList, currentUpgradePageMark, upgradeInSpace, currentPageDiamondsSpentCountText,
                 upgradePanelDataSOlist, containerYPosIdle, containerDistance, upgradeTimeThisGameRound, frame,
                 pageIcon, pageTitle, emptyPageText, moneyText, lifeSlider, lifeText, autoUpgradeButton),
          OPERATIONS(InitPages, LastPanelButtonClick, NextPanelButtonClick, RefreshAllContainers,
                     ReallocateAllDiamondsButtonClick, AutoUpgradeNeedUpgradeTime));

namespace {

using PageType = UpgradePanelDataSO::UpgradePanelDataSOType;

constexpr int marksPerRow = 7;
constexpr Vec2 markSpacing{180, 90};

// Camera views for pages of type Lab, looked up by page name. Several planet pages share one view,
// and a page that isn't listed leaves the camera where it is.
constexpr std::pair<std::string_view, void (SpaceMainCam::*)()> labViews[] = {
    {"relicResearch", &SpaceMainCam::FocusToLabRelicResearch},
    {"truckRepair", &SpaceMainCam::FocusToLabTruckRepair},
    {"bank", &SpaceMainCam::FocusToLabBank},
    {"truckRail", &SpaceMainCam::FocusToLabTruckRail},
    {"diamondAutoSpawner", &SpaceMainCam::FocusToLabDAS},
    {"deviceResearch", &SpaceMainCam::FocusToLabDeviceResearch},
    {"monsterResearch", &SpaceMainCam::FocusToLabMR},
    {"planetResearch", &SpaceMainCam::FocusToLabPR},
    {"detectionTower", &SpaceMainCam::FocusToLabPR},
    {"planetShop", &SpaceMainCam::FocusToLabPR},
    {"planetOldWeapon", &SpaceMainCam::FocusToLabPR},
    {"planetPortal", &SpaceMainCam::FocusToLabPR},
};

// An upgrade with no unlock flag counts as unlocked; otherwise its flag must equal 1. Scene index
// 0 sells in the hub and 1 in a run, so an upgrade with any other index is shown in neither.
bool OnSale(const UpgradeSingleData& upgrade, bool inSpace) {
    const std::string& flag = upgrade.unlockedCondition;
    const bool unlocked = flag.empty() || BluePrintAndUnlockManager::instance->GetValueByString(flag) == 1;
    return unlocked && upgrade.upgradeSceneIndex == (inSpace ? 0 : 1) && !upgrade.hide;
}

}  // namespace

void UpgradePanel::OnCreate() {
    instance = this;
    // Taken before any layout has changed the window. FitFrameToMarks works from these sizes each
    // time, so laying out again doesn't add growth to growth.
    const auto& tabs = upgradePageMarkRoot->GetInParents<ScrollView>()->Get<RectTransform>()->size;
    authored = {.position = Vec2(node->LocalPosition()),
                .size = Get<RectTransform>()->size,
                .frameSize = frame->size,
                .framePosition = frame->AnchoredPosition(),
                .tabsSize = tabs};
}

void UpgradePanel::OnEnable() {
    // On the first enabling no tab is open yet, and InitPages does this work from OnStart.
    if (!currentUpgradePageMark) return;
    // The hub's copy comes back as it was left, perhaps in the middle of its fade.
    Run(ContainersFadeIn(upgradeContainerList));
    HandOverButtons();
}

void UpgradePanel::OnStart() {
    containerYPosIdle = PlatformManager::IsMobile() ? 1200 : 300;
    containerDistance = PlatformManager::IsMobile() ? 360 : 150;
    InitPages();
}

void UpgradePanel::OnFrame() {
    if (Input::Down(PadButton::LeftShoulder) || Input::Down(Key::Q)) LastPanelButtonClick();
    if (Input::Down(PadButton::RightShoulder) || Input::Down(Key::E)) NextPanelButtonClick();
    ShowMeans();
}

// Tabs come first: sorting them updates the orientation and the window's size, which PlaceRows
// reads. The fade then brings the rows to the new rowScale.
void UpgradePanel::OnLateFrame() {
    if (!CanvasTurnedFrom(*node, sideways)) return;
    SortUpgradePageMarks();
    PlaceRows();
    Run(ContainersFadeIn(upgradeContainerList));
}

void UpgradePanel::ShowMeans() {
    const MoneyManager& money = *MoneyManager::instance;
    moneyText->text = std::to_string(upgradeInSpace ? money.diamondCount : money.goldCount);
    // The hub stops here, as the life bar and the auto-upgrade button belong to a run.
    if (upgradeInSpace) return;
    const TruckLife& life = *TruckLife::instance;
    lifeSlider->value = life.lifePercent();
    lifeText->text = fmt::format("{} / {}", CeilToInt(life.tankLifeCurrent), CeilToInt(life.tankLifeMax));
    autoUpgradeButton->SetActive(MonsterManager::instance->needUpgradeTime > 0);
}

// Tabs

void UpgradePanel::InitPages() {
    // Needs at least one page, since the first tab is opened without a check. Old tabs go first,
    // because SpawnUpgradePageMarks skips names that are already in the list.
    EmptyPages();
    GetUpgradePanelDataSOs();
    SpawnUpgradePageMarks();
    SortUpgradePageMarks();
    upgradePageMarkList.front()->ShowThisUpgradePanelDataSO();
}

void UpgradePanel::EmptyPages() {
    // The exchange empties the member before the first tab is destroyed, so the list doesn't hold
    // destroyed tabs.
    for (auto mark : std::exchange(upgradePageMarkList, {})) mark->node->Destroy();
}

void UpgradePanel::SpawnUpgradePageMarks() {
    const char* prefab =
        PlatformManager::IsMobile() ? "UIPrefabMobile/upgradePageMark_mobile" : "UIPrefab/upgradePageMark_prefab";
    for (auto page : upgradePanelDataSOlist) {
        // When two pages share a name, the first in the list gets the tab.
        const auto sameName = [&](auto mark) { return mark->currentUpgradePanelDataSO->pageName == page->pageName; };
        if (std::ranges::any_of(upgradePageMarkList, sameName)) continue;
        const auto mark = Spawn<UpgradePageMark>(prefab, upgradePageMarkRoot->node);
        mark->currentUpgradePanelDataSO = page;
        mark->SetName(*page);
        // True for the first tab alone, as the list is still empty when it is made.
        mark->Get<ControllerInteractiveButton>()->navigationButton = upgradePageMarkList.empty();
        upgradePageMarkList.push_back(mark);
    }
}

// Centres the grid on the root, filling rows from the top left. With 9 tabs at 7 a row there are 2
// rows and the middle is (3, 0.5): tab 0 lands at (-540, 45), and tab 8, second in the lower row,
// at (-360, -45).
void UpgradePanel::SortUpgradePageMarks() {
    sideways = OnTurnedCanvas(*node);
    const int count = std::ssize(upgradePageMarkList), perRow = MarksPerRow();
    const int rows = (count + perRow - 1) / perRow;
    const Vec2 middle = Vec2(std::min(count, perRow) - 1, rows - 1) * 0.5f;
    for (int i = 0; i < count; ++i) {
        const Vec2 cell(i % perRow - middle.x, middle.y - i / perRow);
        upgradePageMarkList[i]->node->SetLocalPosition({cell * markSpacing, 0});
    }
    FitFrameToMarks(rows);
}

// Reads sideways, so the caller must have updated it. At a root scale of 1, a canvas 1856 wide
// leaves 1800 after the margins, which holds 10 tabs. The minimum of 1 keeps the row count from
// dividing by zero.
int UpgradePanel::MarksPerRow() const {
    if (!sideways) return marksPerRow;
    const float width = node->GetInParents<Canvas>()->size.x - 2 * (sidewaysInset + sidewaysGap);
    return std::max(1, int(width / (markSpacing.x * upgradePageMarkRoot->node->LocalScale().x)));
}

void UpgradePanel::FitFrameToMarks(int rows) {
    const float rowHeight = markSpacing.y * upgradePageMarkRoot->node->LocalScale().y;
    const auto scroller = upgradePageMarkRoot->GetInParents<ScrollView>();
    // The content is as tall as the full set of rows, while the view below stops at
    // MarkRowsInView; the difference is what scrolls.
    scroller->content->size.y = rows * rowHeight;

    // Upright, the window grows upward by the tabs' height and stays centred; sideways, it fills the screen.
    Vec2& tabs = scroller->Get<RectTransform>()->size;
    // With 4 rows of 90 upright and an authored tab height of 0, three rows show: the frame grows
    // by 270 and the node moves down by 135, half of that.
    const float growth = std::min(rows, MarkRowsInView()) * rowHeight - authored.tabsSize.y;
    tabs.y = authored.tabsSize.y + growth;
    if (!sideways) {
        tabs.x = authored.tabsSize.x;
        frame->size = {authored.frameSize.x, authored.frameSize.y + growth};
        frame->SetAnchoredPosition(authored.framePosition);
        Get<RectTransform>()->size = authored.size;
        node->SetLocalPosition({authored.position.x, authored.position.y - growth / 2, node->LocalPosition().z});
    } else {
        const Vec2 screen = node->GetInParents<Canvas>()->size;
        tabs.x = screen.x - 2 * (sidewaysInset + sidewaysGap);
        frame->size = screen - 2 * sidewaysInset;
        // Measured from the middle of the screen, this is sidewaysInset above the bottom edge:
        // -532 on a canvas 1080 high.
        frame->SetAnchoredPosition({0, sidewaysInset - screen.y / 2});
        Get<RectTransform>()->size = screen;
        node->SetLocalPosition({0, 0, node->LocalPosition().z});
    }
    RectTransform::Settle(*node);
}

// The focus handover comes last, so that it takes in the buttons of the rows just spawned.
void UpgradePanel::SwitchUpgradePageMark(Ref<UpgradePageMark> mark) {
    currentUpgradePageMark = mark;
    SwitchUpgradePangeMarkNoChangeView(mark);
    mark->GetInParents<ScrollView>()->Reveal(*mark->node);
    ChangeSpaceCamView(mark);
    HandOverButtons();
}

void UpgradePanel::SwitchUpgradePangeMarkNoChangeView(Ref<UpgradePageMark> mark) {
    for (auto other : upgradePageMarkList) other->SetChooseColor(other == mark);
    ChangeUpgradePanelDataSO(mark->currentUpgradePanelDataSO);
}

// The page is stored first because SpawnUpgradeContainers and the heading read it from the member.
void UpgradePanel::ChangeUpgradePanelDataSO(Ref<UpgradePanelDataSO> page) {
    currentUpgradePanelDataSO = page;
    SpawnUpgradeContainers();
}

void UpgradePanel::TurnPage(int step) {
    const int count = std::ssize(upgradePageMarkList);
    const int index = std::ranges::find(upgradePageMarkList, currentUpgradePageMark) - upgradePageMarkList.begin();
    // Adding count keeps the index from going negative: with 5 tabs, one step back from tab 0
    // gives (0 - 1 + 5) % 5 = 4. There must be at least one tab.
    const auto mark = upgradePageMarkList[(index + step + count) % count];
    // A focus on the old page's rows or tab follows to the new tab.
    auto& focus = ControllerSelectPanel::instance->currentSelectedButton;
    // Moved before the page opens, since opening it destroys the old rows. A focus on some other
    // control of the screen stays where it is.
    if (!focus || focus->Get<UpgradeContainer>() || focus->Get<UpgradePageMark>()) {
        focus = mark->Get<ControllerInteractiveButton>();
    }
    mark->ShowThisUpgradePanelDataSO();
}

void UpgradePanel::ChangeSpaceCamView(Ref<UpgradePageMark> mark) {
    if (!upgradeInSpace || !SpaceMainCam::instance) return;
    SpaceMainCam& camera = *SpaceMainCam::instance;
    const UpgradePanelDataSO& page = *mark->currentUpgradePanelDataSO;
    if (page.thisUpgradePanelDataSOType == PageType::Base) camera.FocusToLabBase();
    if (page.thisUpgradePanelDataSOType == PageType::Weapon) camera.FocusToLabWeapons();
    for (const auto& [lab, view] : labViews) {
        if (page.thisUpgradePanelDataSOType == PageType::Lab && page.pageName == lab) (camera.*view)();
    }
}

void UpgradePanel::HandOverButtons() {
    // A hidden panel leaves the focus alone; OnEnable calls this again when it is shown.
    if (!node->Active()) return;
    for (auto button : node->GetAllInChildren<ControllerInteractiveButton>()) button->SetEnabled(true);
    SubmitButtons();
}

// Rows

std::string UpgradePanel::CombineUpgradePangeNameAndDetail(std::string_view pageName, std::string_view upgradeName) {
    // Makes the stem that a row's table keys start with: "truck" and "repairEfficiency" give
    // "truckRepairEfficiency", to which GetData adds suffixes such as "Level" and "Price".
    return std::string(pageName) + Capitalized(upgradeName);
}

void UpgradePanel::EmptyAllContainers() {
    for (auto row : std::exchange(upgradeContainerList, {})) row->node->Destroy();
}

// The template is loaded on first use and kept, and one that is already set wins over the
// platform's default.
void UpgradePanel::SpawnUpgradeContainers() {
    EmptyAllContainers();
    if (!upgradeContainerPrefab) {
        upgradeContainerPrefab = Load<Template>(PlatformManager::IsMobile() ? "UIPrefabMobile/upgradeContainer_mobile"
                                                                            : "UIPrefab/upgradeContainer_prefab");
    }
    const UpgradePanelDataSO& page = *currentUpgradePanelDataSO;
    for (const UpgradeSingleData& upgrade : page.upgrades) {
        if (!OnSale(upgrade, upgradeInSpace)) continue;
        const auto row = Spawn<UpgradeContainer>(upgradeContainerPrefab, node);
        upgradeContainerList.push_back(row);
        row->Describe(CombineUpgradePangeNameAndDetail(page.pageName, upgrade.upgradeName), upgrade);
    }
    // PlaceRows must precede the fade, which grows the rows to the scale set here. A hidden panel
    // skips the fade, and OnEnable runs it later.
    PlaceRows();
    if (node->Active()) Run(ContainersFadeIn(upgradeContainerList));
    ShowPageHeading();
    UpdateCurrentPageSpentDiamondsCountText();
}

void UpgradePanel::PlaceRows() {
    const auto& rows = upgradeContainerList;
    rowScale = 1;
    if (!sideways || rows.empty()) {
        // With the desktop values of 300 and 150, the first row lies at 150, the second at 0 and
        // the third at -150.
        for (size_t i = 0; i < rows.size(); ++i)
            rows[i]->node->SetLocalPosition({0, containerYPosIdle - containerDistance * float(i + 1), 0});
        return;
    }
    // Two columns, read in rows from the top left, between the tabs and the bar at the bottom; a last row alone stands
    // in the middle. A row the player can pay for is larger, and they shrink together where the screen is too narrow.
    const Vec2 screen = node->GetInParents<Canvas>()->size;
    const Node& tabs = *upgradePageMarkRoot->GetInParents<ScrollView>()->node;
    const float tabsBottom = node->ToLocal(tabs.ToWorld({AreaOf(tabs).min, 0})).y;
    // The rows get the band between these two heights. On a canvas 1080 high the bottom is 240 -
    // 540 = -300.
    const float top = tabsBottom - sidewaysGap, bottom = sidewaysBar - screen.y / 2;
    // Each cell carries one gap, so the sums below take one off again: n cells have n - 1 gaps
    // between them.
    const Vec2 cell = UpgradeContainer::payableSize * rows.front()->sizeMultiplier + sidewaysGap;
    const int count = std::ssize(rows), lines = (count + 1) / 2;
    const Vec2 room{screen.x - 2 * (sidewaysInset + sidewaysGap), top - bottom};
    // The tighter direction decides, and 1 keeps the rows from growing past their upright size.
    // With cells 1010 wide, two columns need 2000; a room of 1600 gives 0.8.
    rowScale = std::min({1.f, room.x / (2 * cell.x - sidewaysGap), room.y / (float(lines) * cell.y - sidewaysGap)});
    for (int i = 0; i < count; ++i) {
        const bool alone = i == count - 1 && count % 2 == 1;
        // For 5 rows in 3 lines, row 0 lies half a cell left and one cell up, and row 4, alone, at
        // x 0 and one cell down. The grid is then scaled and moved to the middle of the band.
        const Vec2 place{alone ? 0 : cell.x * (float(i % 2) - 0.5f), cell.y * ((float(lines) - 1) / 2 - float(i / 2))};
        rows[i]->node->SetLocalPosition({place * rowScale + Vec2(0, (top + bottom) / 2), 0});
    }
}

void UpgradePanel::ShowPageHeading() {
    const UpgradePanelDataSO& page = *currentUpgradePanelDataSO;
    pageIcon->sprite = page.icon;
    pageTitle->text = page.ShownName();
    PunchScale(pageIcon, 0.12f, 0.25f).RealTime();

    // Used when no row was spawned, so the rows must be built before this runs. A page that has
    // upgrades but none on sale here points the player to the other place.
    const char* reason = page.upgrades.empty() ? "nothingToUpgrade"
                         : upgradeInSpace      ? "upgradedInRun"
                                               : "upgradedInHub";
    emptyPageText->text = upgradeContainerList.empty() ? LocalisationSystem::GetUpgradeAssetValue(reason) : "";
}

// Takes the list by value, because the member may be emptied and refilled between the waits. Rows
// start 0.05 seconds apart and grow for 0.15, so the last of 5 starts at about 0.2 seconds and is
// done at about 0.35.
Routine UpgradePanel::ContainersFadeIn(std::vector<Ref<UpgradeContainer>> rows) {
    for (auto row : rows) row->node->SetLocalScale(0);
    for (auto row : rows) {
        TweenScale(row, rowScale, 0.15f).RealTime();
        co_await RealSeconds(0.05f);
    }
}

void UpgradePanel::RefreshAllContainers() {
    for (auto row : upgradeContainerList) row->RefreshContainer();
}

void UpgradePanel::UpdateAllContainersCanBuyColor() {
    for (auto row : upgradeContainerList) {
        if (row) row->ShowCanBuyStateColor();
    }
}

void UpgradePanel::UpdateCurrentPageSpentDiamondsCountText() {
    const auto ledger = MoneySpentManager::instance;
    if (!upgradeInSpace || !ledger) return;
    currentPageDiamondsSpentCountText->text =
        fmt::format("{}: {}\n{}: {}", LocalisationSystem::GetUILocalisedValue("currentPageCost"),
                    ledger->GetCurrentUpgradePanelSpentDiamond(), LocalisationSystem::GetUILocalisedValue("totalCost"),
                    ledger->totalSpentDiamond);
}

// The refund comes before the levels and the ledger are reset. InitPages follows the level reset,
// so the new rows are priced from the reset levels, and the save comes last to take in the whole
// change.
void UpgradePanel::ReallocateAllDiamondsButtonClick() {
    MoneyManager::instance->GetSpentDiamondsBack();
    GameManager::instance->ResetAllLevels();
    InitPages();
    MoneySpentManager::instance->ResetAllValues();
    if (LabsManager::instance) LabsManager::instance->UpdateLabsData();
    DataPersistenceManager::SaveSlot();
}

void UpgradePanel::AutoUpgradeNeedUpgradeTime() {
    // A copy, so that dropping the rows with fewer than 6 levels leaves the panel's own list
    // whole.
    auto rows = upgradeContainerList;
    std::erase_if(rows, [](auto row) { return row->maxLevel < 6; });
    for (int i = 0; !rows.empty() && i < MonsterManager::instance->needUpgradeTime; ++i) {
        // Goes through the ordinary click, with its price and effects. With 3 rows and 5 levels
        // owed, the clicks fall on rows 0, 1, 2, 0 and 1.
        rows[i % rows.size()]->ButtonClickDown();
    }
    MonsterManager::instance->ResetNeedUpgradeTime();
}
