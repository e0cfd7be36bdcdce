/*
 * Builds the loadout cards from two fixed tables of keys, asking BluePrintAndUnlockManager which
 * blueprints were found. The panel destroys and respawns its cards whenever the filter changes,
 * places them in one column and then submits its buttons. Each card reads its equipped state back
 * from the manager, so a click changes the manager first and then refreshes the card, the labs,
 * the bank and the upgrade pages. Cards take their colours from the panel's instance, which must
 * therefore exist before a card loads.
 */
#include "game/ui_hub/library/blue_print_and_unlock_panel.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/progression/labs/labs.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/ui_hub/options/game_options_panel.h"
#include "game/ui_hub/station/space_main_canvas.h"
#include "game/ui_hub/upgrades/upgrade_panel.h"
#include "game/ui_round/hud/main_canvas.h"

COMPONENT(BluePrintAndUnlockContainer, Component,
          FIELDS(thisBluePrintType, stuffName, unlocked, equipped, nameText, stateText, containerBluePrintTypeText,
                 unlockButton, equipButton, checkMarkImage),
          OPERATIONS(EquipButtonClick, UnlockedButtonClick));
COMPONENT(BluePrintAndUnlockPanel, PanelBase,
          FIELDS(thisShowBluePrintType, showBluePrintTypeBookMarks, containerPrefab, containerList, lockedColor,
                 unlockedNoEquippedColor, unlockedEquippedColor, yPosIdle, yGapDistance, yGapDistanceAdditional,
                 containersRoot),
          OPERATIONS(ChangeShowStateToShowAll, ChangeShowStateToShowOnlyWeapons, ChangeShowStateToShowOnlyLabs,
                     CloseButtonClick, PageUpButtonClick, PageDownButtonClick, InitAllContainers));

namespace {

using LoadoutKind = BluePrintAndUnlockContainer::BluePrintType;

// `key` is what the manager knows the item by and becomes the card's stuffName; `name` is only
// shown. A changed key would no longer match the manager's values.
struct Named {
    std::string_view key, name;
};

// The list speaks Chinese in every language.
constexpr Named weaponKeys[] = {{"gun", "机枪"},
                                {"missile", "导弹"},
                                {"laser", "激光"},
                                {"boomerange", "回旋镖"},
                                {"teslaTower", "特斯拉线圈"},
                                {"electronicPoint", "电子流"},
                                {"lightningBall", "球状闪电"},
                                {"horizontalWave", "震荡波"},
                                {"gear", "齿轮"},
                                {"welding", "电焊"},
                                {"topGun", "防空炮"},
                                {"sniper", "狙击枪"},
                                {"thanosFinger", "灭霸响指"},
                                {"flameThrower", "喷火器"},
                                {"iceThrower", "造冰机"},
                                {"topLightning", "头顶闪电"},
                                {"gasolineBarrel", "汽油桶"}};
// Cards appear in the order of these tables, weapons before labs.
constexpr Named labKeys[] = {{"diamondAutoSpawner", "钻石自动生成"},
                             {"weaponsDamageStatisctics", "武器伤害统计"},
                             {"monsterResearch", "怪物研究"},
                             {"planetResearch", "星球研究"},
                             {"bank", "银行"},
                             {"relicResearch", "补给研究"},
                             {"truckRepair", "矿车研究"},
                             {"planetShop", "星球商店"},
                             {"planetOldWeapon", "星球武器"},
                             {"truckRail", "矿车轨道"},
                             {"deviceResearch", "设备研究"},
                             {"planetPortal", "星球传送门"},
                             {"detectionTower", "探测塔"}};

// Searches the weapons first, then the labs. An unknown key gives an empty name, not an error. The
// returned view points into the constant tables, so it stays valid.
std::string_view DisplayName(std::string_view key) {
    for (const auto& list : {std::span<const Named>(weaponKeys), std::span<const Named>(labKeys)}) {
        const auto found = std::ranges::find(list, key, &Named::key);
        if (found != list.end()) return found->name;
    }
    return {};
}

// Builds the name of the manager's value from kind and key: "weapon" and "gun" ask for
// "weaponGunBluePrintGot". Only a value of exactly 1 counts as found.
bool Found(std::string_view kind, std::string_view key) {
    return BluePrintAndUnlockManager::instance->GetValueByString(
               fmt::format("{}{}BluePrintGot", kind, Capitalized(key))) == 1;
}

// An equipped card is 20 wider than one left at home, so it stands out in the column.
constexpr Vec2 equippedSize{420, 77}, homeSize{400, 77};
constexpr float scrollStep = 200, scrollSeconds = 0.5f;

}  // namespace

// Redraws the whole card from the manager's state. stuffName and thisBluePrintType must be set
// before, since they choose what is asked and shown.
void BluePrintAndUnlockContainer::LoadData() {
    BluePrintAndUnlockManager& blueprints = *BluePrintAndUnlockManager::instance;
    const bool lab = thisBluePrintType == LoadoutKind::Lab;
    // Labs and weapons are kept apart in the manager, so the kind decides which lookup is right
    // for the key.
    equipped = lab ? blueprints.GetLabEquippedValueByString(stuffName) : blueprints.GetEquippedValueByString(stuffName);
    containerBluePrintTypeText->text = lab ? "实验室" : "武器";
    nameText->text = DisplayName(stuffName);
    const BluePrintAndUnlockPanel& panel = *BluePrintAndUnlockPanel::instance;
    stateText->text = equipped ? "已装备" : "未装备";
    RenderContainerColor(equipped ? panel.unlockedEquippedColor : panel.unlockedNoEquippedColor);
    // The button names what a click will do, the state text what holds now: an equipped card reads
    // "已装备" and offers "卸下".
    equipButton->GetInChildren<Text>()->text = equipped ? "卸下" : "装备";
    checkMarkImage->SetActive(equipped);
    Get<RectTransform>()->SetSize(equipped ? equippedSize : homeSize);
    // Cards are spawned only for blueprints already found, so there is nothing to unlock and the
    // equip button takes its place.
    unlockButton->SetActive(false);
    equipButton->SetActive(true);
}

// The manager is changed first, because the calls after it refresh views of the loadout and would
// otherwise show the old choice.
void BluePrintAndUnlockContainer::EquipButtonClick() {
    BluePrintAndUnlockManager& blueprints = *BluePrintAndUnlockManager::instance;
    if (thisBluePrintType == LoadoutKind::Lab) {
        blueprints.EquipLab(stuffName);
        // The lab's building comes or goes with it.
        if (LabsManager::instance) LabsManager::instance->CheckLabs();
    } else {
        blueprints.EquipWeapon(stuffName);
    }
    AudioManager::instance->PlayClip("GameSounds/toggle");
    // Reads the state back instead of flipping `equipped` here, so the card shows what the manager
    // really holds.
    LoadData();
    if (LabBank::instance) LabBank::instance->LoadData();
    // An upgrade panel that was never opened builds its pages when it first is.
    if (UpgradePanel::instance) UpgradePanel::instance->InitPages();
}

void BluePrintAndUnlockContainer::RenderContainerColor(Color color) { Get<Image>()->color = color; }

void BluePrintAndUnlockPanel::OnStart() { Run(Begin()); }

// Marks the filter at once and fills the list a second later. A filter chosen during that second
// builds the list early; the later build then replaces those cards, keeping the chosen filter.
Routine BluePrintAndUnlockPanel::Begin() {
    thisShowBluePrintType = ShowBluePrintType::ShowAll;
    UpdateBookMarks();
    co_await Seconds(1);
    InitAllContainers();
}

void BluePrintAndUnlockPanel::ChangeShowState(ShowBluePrintType type) {
    thisShowBluePrintType = type;
    UpdateBookMarks();
    InitAllContainers();
}

void BluePrintAndUnlockPanel::UpdateBookMarks() {
    // The chosen filter is marked as every chosen tab is.
    for (size_t i = 0; i < showBluePrintTypeBookMarks.size(); ++i) {
        // The bookmark's index is compared with the enum's value, so both must keep the same
        // order: ShowOnlyLabs is 2 and marks the third bookmark.
        PaintChoice(*showBluePrintTypeBookMarks[i]->Get<Button>(), i == size_t(thisShowBluePrintType));
    }
}

// Rebuilds the list from nothing. The template is switched on while it is cloned, so that the
// clones are active, and off again afterwards. The buttons are submitted last, when the new cards
// are in place.
void BluePrintAndUnlockPanel::InitAllContainers() {
    containerPrefab->SetActive(true);
    for (auto card : std::exchange(containerList, {})) card->node->DestroyNow();
    // Each filter leaves out the other kind, so ShowAll runs both checks. Weapons come first,
    // which leaves a single border between the kinds for SortContainers to widen.
    if (thisShowBluePrintType != ShowBluePrintType::ShowOnlyLabs) CheckAllWeapons();
    if (thisShowBluePrintType != ShowBluePrintType::ShowOnlyWeapons) CheckAllLabs();
    SortContainers();
    containerPrefab->SetActive(false);
    SubmitButtons();
}

void BluePrintAndUnlockPanel::CheckAllWeapons() {
    for (const Named& weapon : weaponKeys) CheckWeapon(std::string(weapon.key));
}

void BluePrintAndUnlockPanel::CheckAllLabs() {
    for (const Named& lab : labKeys) CheckLab(std::string(lab.key));
}

void BluePrintAndUnlockPanel::CheckWeapon(const std::string& name) {
    if (Found("weapon", name)) SpawnContainer(name, LoadoutKind::Weapon);
}

void BluePrintAndUnlockPanel::CheckLab(const std::string& name) {
    if (Found("lab", name)) SpawnContainer(name, LoadoutKind::Lab);
}

Ref<BluePrintAndUnlockContainer> BluePrintAndUnlockPanel::SpawnContainer(const std::string& name, LoadoutKind type) {
    // The clone joins the template's parent, so it moves with the same scrolled content.
    const auto card = containerList.emplace_back(Clone(containerPrefab, containerPrefab->node->Parent()));
    card->node->name = name;
    card->stuffName = name;
    card->thisBluePrintType = type;
    card->unlocked = true;
    // Must follow the assignments above, since it looks the card up by kind and key.
    card->LoadData();
    return card;
}

// Stacks the cards downwards and adds the extra gap where the kind changes. With the default
// distances, two weapons and a lab stand at 300, 180 and 30: the last step is 120 + 30.
void BluePrintAndUnlockPanel::SortContainers() {
    float y = yPosIdle;
    for (size_t i = 0; i < containerList.size(); ++i) {
        containerList[i]->node->SetLocalPosition({0, y, 0});
        y -= yGapDistance;
        // The index test comes first, so the last card does not look past the end of the list.
        if (i + 1 < containerList.size() &&
            containerList[i + 1]->thisBluePrintType != containerList[i]->thisBluePrintType)
            y -= yGapDistanceAdditional;
    }
}

void BluePrintAndUnlockPanel::CloseButtonClick() {
    // The panel is closed before the hub's buttons are submitted, so the focus ends up with the
    // hub.
    MainCanvas::instance->BluePrintPanelCloseButtonClick();
    SpaceMainCanvas::instance->SubmitButtons();
}

// Lowering the content brings earlier cards into view; raising it, as page down does, brings later
// ones.
void BluePrintAndUnlockPanel::PageUpButtonClick() { Scroll(-scrollStep); }

void BluePrintAndUnlockPanel::PageDownButtonClick() { Scroll(scrollStep); }

void BluePrintAndUnlockPanel::Scroll(float pixels) {
    // While a glide runs, scrolledY is its target, not the present position, so quick clicks add
    // up: two from 0 lead to 400. At rest it is read afresh, in case the content was moved by
    // other means.
    if (!scrollTween.Running()) scrolledY = containersRoot->Position().y;
    scrolledY += pixels;
    scrollTween = TweenMoveY(containersRoot, scrolledY, scrollSeconds).RealTime();
}
