/*
 * Lays out a card per weapon, grouped by grade, with upgrade rows on the unlocked ones. The panel
 * sorts the weapons, clones and places the cards, and has each show its details before it spawns
 * its rows, since the rows depend on the name and unlock state found there. A row gets its numbers
 * by name from WeaponsDataFixManager, and a purchase writes through that manager and reads them
 * back. Spacings are held in screen pixels or canvas units, depending on how the canvas is turned,
 * so placing and scrolling convert between them.
 */
#include "game/ui_hub/library/weapons_data_fix_panel.h"

#include "engine/anim/tween.h"
#include "engine/assets/resources.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/weapon_detail_data_so.h"
#include "game/core/localisation/localisation_system.h"
#include "game/progression/money/money_manager.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/truck/data/weapons_data_fix_manager.h"

COMPONENT(DataFixContainer, Component,
          FIELDS(dataFixName, dataFixValueName, level, currentValue, nextValue, price, slider, detailText, priceText,
                 upgradeButton),
          OPERATIONS(GetData, UpgradeButtonClick));
COMPONENT(WeaponsDataFixContainer, Component,
          FIELDS(weaponName, weaponIconImage, weaponNameText, weaponTypeText, weaponDetailText,
                 currentWeaponDetailDataSO, containerPrefab, containerList, weaponUnlocked, dataFixContainerGap),
          OPERATIONS(ShowWeaponDetail, SpawnDataFixContainers));
COMPONENT(WeaponsDataFixPanel, Component,
          FIELDS(containerPrefab, containerList, rowContainersCount, distanceHorizontal, distanceVertical,
                 singleMoveDistanceVertical, containersRoot, weaponsGroupSeparaterPrefab, separatersList,
                 scrollWheelValue),
          OPERATIONS(SpawnContainers, PageUpButton, PageDownButton));

namespace {

using Texts = LocalisationSystem;
using WeaponLevel = WeaponDetailDataSO::WeaponLevel;

// Cut off a level field's name to get the stem that its value, next value and price share.
constexpr std::string_view levelEnding = "FixLevel";
constexpr Color lockedCardColor{0.25f, 0.25f, 0.25f, 1};
/// Our weapon icons are drawn at card size, so the card shows them as they are.
constexpr float iconScale = 1;
constexpr float scrollSeconds = 0.2f;

// Finds the manager in the scene if its instance is not set yet. One must exist there, as the
// result is dereferenced.
WeaponsDataFixManager& FixManager() {
    if (!WeaponsDataFixManager::instance) WeaponsDataFixManager::instance = FindInScene<WeaponsDataFixManager>();
    return *WeaponsDataFixManager::instance;
}

// Factors are shown as a share of the base: 1.25 becomes "125%".
std::string Percent(float factor) { return FormatNumber(factor * 100) + "%"; }

}  // namespace

void DataFixContainer::OnStart() {
    upgradeButton->clicked = [this] { UpgradeButtonClick(); };
}

// Rebuilds the row from the manager. dataFixValueName must hold a level field's name:
// "gunDamageFixLevel" gives the stem "gunDamage", from which the four names are made. A name
// without the ending is kept whole.
void DataFixContainer::GetData() {
    dataFixName = dataFixValueName.substr(0, dataFixValueName.find(levelEnding));
    WeaponsDataFixManager& fixes = FixManager();
    level = int(fixes.GetValueByString(dataFixName + "FixLevel"));
    currentValue = fixes.GetValueByString(dataFixName + "FixValue");
    nextValue = fixes.GetValueByString(dataFixName + "FixNextValue");
    price = int(fixes.GetValueByString(dataFixName + "FixPrice"));
    // The cast keeps the fraction, which a division of whole numbers would drop.
    slider->value = float(level) / maxLevel;
    // The label comes from the field's name, with damage tested first; a name with neither word
    // gets an empty label.
    const std::string label = Contains(dataFixName, "Damage")  ? Texts::GetUILocalisedValue("damageFix")
                              : Contains(dataFixName, "Speed") ? Texts::GetUILocalisedValue("speedFix")
                                                               : std::string();
    // At the highest level there is no next value to promise, so only the current one is shown.
    detailText->text = level > maxLevel - 1
                           ? fmt::format("{}: {}(最大)", label, Percent(currentValue))
                           : fmt::format("{}: {}->{}", label, Percent(currentValue), Percent(nextValue));
    priceText->text = std::to_string(price);
}

// Level and price are those of the last GetData, so the row must be read again after each
// purchase, as the last line does.
void DataFixContainer::UpgradeButtonClick() {
    if (level >= maxLevel) return;
    MoneyManager& money = *MoneyManager::instance;
    // Having exactly the price is enough.
    if (money.diamondCount < price) return;
    money.SpentDiamond(price);
    FixManager().UpdateLevel(dataFixName + "FixLevel");
    // Runs between raising the level and GetData, so the row reads its figures after the manager
    // has set them.
    FixManager().SetData();
    AudioManager::instance->PlayClip("GameSounds/purchase");
    GetData();
}

// Must run before SpawnDataFixContainers, which uses the weaponName and weaponUnlocked set here.
// The texts are filled in first and replaced at the end if the weapon is locked.
void WeaponsDataFixContainer::ShowWeaponDetail() {
    const WeaponDetailDataSO& weapon = *currentWeaponDetailDataSO;
    weaponName = weapon.weaponName;
    weaponIconImage->sprite = weapon.weaponIcon;
    weaponNameText->text = Texts::Pick(weapon.weaponName, weapon.weaponNameCH);
    weaponDetailText->text = Texts::Pick(weapon.weaponDescription, weapon.weaponDescriptionCH);
    weaponTypeText->text = Texts::GetUILocalisedValue(WeaponTypeKey(weapon.thisWeaponType));
    weaponIconImage->SetNativeSize();
    weaponIconImage->node->SetLocalScale(iconScale);
    weaponUnlocked = BluePrintAndUnlockManager::instance->GetBluePrintGotValueByString(weaponName);
    // A locked weapon keeps its icon as a black outline on a darkened card.
    weaponIconImage->color = weaponUnlocked ? Color::white : Color::black;
    Get<Image>()->color = weaponUnlocked ? Color::white : lockedCardColor;
    if (weaponUnlocked) return;
    const std::string& locked = Texts::GetUILocalisedValue("locked");
    for (auto text : {weaponNameText, weaponTypeText, weaponDetailText}) text->text = locked;
}

void WeaponsDataFixContainer::SpawnDataFixContainers() {
    WeaponsDataFixManager& fixes = FixManager();
    for (auto row : std::exchange(containerList, {})) row->node->DestroyNow();
    if (weaponUnlocked) {
        containerPrefab->SetActive(true);
        // Goes through the manager's level fields and takes those whose name contains the
        // weapon's, so the rows follow from how the fields are named, with no table to keep here.
        ScanFields<int>(fixes, "Level", [&](std::string_view field, int) {
            if (!Contains(field, weaponName)) return;
            const auto row = containerList.emplace_back(Clone(containerPrefab, containerPrefab->node->Parent()));
            // GetData derives its other names from this one, so it has to be set first.
            row->dataFixValueName = field;
            row->node->name = field;
            row->GetData();
        });
        dataFixContainerGap = 1.2f * containerPrefab->Get<RectTransform>()->Size().y;
        // The clones all start at the template's place and are moved down by their index: with
        // rows 50 high the gap is 60, and they stand 0, 60 and 120 below it.
        for (int i = 0; auto row : containerList)
            row->node->SetLocalPosition(row->node->LocalPosition() - Vec3(0, dataFixContainerGap * float(i++), 0));
    }
    // Outside the condition, so a locked weapon's card does not show the bare template either.
    containerPrefab->SetActive(false);
}

void WeaponsDataFixPanel::OnCreate() {
    instance = this;
    containerList.clear();
}

namespace {

/// Held sideways, as on a desktop, in the window's units.
constexpr struct {
    int columns = 3;
    // `apart` equals the distance of the first card from the middle, so the three columns stand
    // centred at -592, 0 and 592.
    float apart = 592, page = 300;
    Vec2 firstCard{-592, 162};
} sidewaysGrid;

}  // namespace

void WeaponsDataFixPanel::OnStart() {
    // The spacings are canvas units, turned into screen pixels by the canvas's own scale: on a screen wider than 16:9
    // the canvas keeps its height, and the screen's width over 1920 would spread the columns past the window.
    const float fixer = spacingScale = Canvas::Scale();
    // Scaled in place, so this may happen only once; a later change of scale goes through
    // Rescaled, which needs spacingScale.
    distanceHorizontal *= fixer;
    distanceVertical *= fixer;
    singleMoveDistanceVertical *= fixer;
    // Saved before the first spawn, because PlaceFirst may move both templates and needs these
    // places to put them back upright.
    firstCard = containerPrefab->node->LocalPosition();
    firstHeading = weaponsGroupSeparaterPrefab->LocalPosition();
    SpawnContainers();
    // Opened sideways, the window takes its turned pose only as the canvas is next laid out: the cards are dealt
    // again then.
    sideways = false;
}

void WeaponsDataFixPanel::OnLateFrame() {
    // SpawnContainers records the new pose through PlaceFirst, so one turn deals the cards once.
    if (CanvasTurnedFrom(*node, sideways)) SpawnContainers();
}

// Moves the templates to where the first card and heading belong in the present pose. It must run
// before the origin is read from the card template.
void WeaponsDataFixPanel::PlaceFirst() {
    sideways = OnTurnedCanvas(*node);
    if (!sideways) {
        containerPrefab->node->SetLocalPosition(firstCard);
        weaponsGroupSeparaterPrefab->SetLocalPosition(firstHeading);
        return;
    }
    containerPrefab->node->SetLocalPosition({sidewaysGrid.firstCard, firstCard.z});
    // A heading stands as far above its first card as upright.
    weaponsGroupSeparaterPrefab->SetLocalPosition(
        {0, sidewaysGrid.firstCard.y + firstHeading.y - firstCard.y, firstHeading.z});
}

void WeaponsDataFixPanel::OnFrame() {
    scrollWheelValue = Input::MouseWheel();
    // Only the wheel's direction counts: a frame in which it turned scrolls a whole page, however
    // far it went.
    if (scrollWheelValue < 0) PageDownButton();
    if (scrollWheelValue > 0) PageUpButton();
}

void WeaponsDataFixPanel::SpawnContainers() {
    std::vector<Ref<WeaponDetailDataSO>> weapons;
    const auto all = LoadAll<WeaponDetailDataSO>("WeaponDetailData");
    // One pass per grade puts the groups in this order while keeping the loaded order within each.
    for (WeaponLevel grade : {WeaponLevel::Normal, WeaponLevel::Advanced, WeaponLevel::Legend}) {
        std::ranges::copy_if(all, std::back_inserter(weapons),
                             [&](auto weapon) { return weapon->thisWeaponLevel == grade; });
    }
    for (auto card : std::exchange(containerList, {})) card->node->DestroyNow();
    // The template itself serves as the first heading, so the new list starts with it and it alone
    // is spared.
    for (auto heading : std::exchange(separatersList, {weaponsGroupSeparaterPrefab})) {
        if (heading != weaponsGroupSeparaterPrefab) heading->DestroyNow();
    }

    // The spacings are screen pixels, so the cards are placed in the world, around the template.
    PlaceFirst();
    containerPrefab->SetActive(true);
    // Dividing out the card's own scale leaves that of its parents: world scale 0.75 with local
    // scale 0.5 gives 1.5.
    const float canvasScale = containerPrefab->node->WorldScale().y / containerPrefab->node->LocalScale().y;
    // The row distance is taken from the card's height here and replaces the value scaled in
    // OnStart.
    distanceVertical = 1.25f * containerPrefab->Get<RectTransform>()->Size().y * canvasScale;
    const int columns = sideways ? sidewaysGrid.columns : rowContainersCount;
    const float apart = sideways ? sidewaysGrid.apart * canvasScale : Rescaled(distanceHorizontal);
    const Vec3 origin = containerPrefab->node->Position();
    int column = 0;
    float rowOffset = 0;
    // The first group is Normal, whose heading is the template, so its first card must not count
    // as the start of a new group.
    WeaponLevel previous = WeaponLevel::Normal;
    for (auto weapon : weapons) {
        const auto card = containerList.emplace_back(Clone(containerPrefab, containerPrefab->node->Parent()));
        card->currentWeaponDetailDataSO = weapon;
        card->ShowWeaponDetail();
        card->SpawnDataFixContainers();
        card->node->name = card->weaponName;
        const bool newGroup = weapon->thisWeaponLevel != previous;
        const int c = newGroup ? 0 : column;
        // A new group starts 1.5 rows below the last card. If the last row was full, rowOffset has
        // already moved on by one and only 0.5 is added. With 3 columns, three cards end on row 0
        // and the next group starts at 1.5; four end on row 1 and it starts at 2.5.
        const float r = !newGroup ? rowOffset : column == 0 ? rowOffset + 0.5f : rowOffset + 1.5f;
        card->node->SetPosition(origin + Vec3(apart * float(c), -distanceVertical * r, 0));
        // Works out the next free place: the next column of this row, or the first column one row
        // down.
        if (c + 1 < columns) {
            column = c + 1;
            rowOffset = r;
        } else {
            column = 0;
            rowOffset = r + 1;
        }
        if (newGroup) {
            const auto heading = Clone(weaponsGroupSeparaterPrefab, weaponsGroupSeparaterPrefab->Parent());
            // Placed in world space, 0.85 of a row above the group's first card, and then centred
            // by setting the local x to 0.
            heading->SetPosition(card->node->Position() + Vec3(0, 0.85f * distanceVertical, 0));
            heading->SetLocalPosition({0, heading->LocalPosition().y, 0});
            separatersList.push_back(heading);
        }
        previous = weapon->thisWeaponLevel;
    }
    containerPrefab->SetActive(false);
    constexpr std::string_view headings[] = {"normalWeapon", "advancedWeapon", "legendWeapon"};
    // Headings are matched by position, so the list must keep the order of the grades. The smaller
    // count bounds the loop, since a grade without weapons adds no heading.
    for (size_t i = 0; i < std::min(separatersList.size(), std::size(headings)); ++i) {
        separatersList[i]->GetInChildren<Text>()->text = Texts::GetUILocalisedValue(headings[i]);
    }
}

void WeaponsDataFixPanel::PageUpButton() { Scroll(-PageHeight()); }

void WeaponsDataFixPanel::PageDownButton() { Scroll(PageHeight()); }

// Gives a page in screen pixels, as Scroll expects. Sideways the page is in canvas units, hence
// the factor, which Scroll divides out again.
float WeaponsDataFixPanel::PageHeight() const {
    return sideways ? sidewaysGrid.page * containersRoot->Parent()->WorldScale().y
                    : Rescaled(singleMoveDistanceVertical);
}

float WeaponsDataFixPanel::Rescaled(float pixels) const {
    // A phone turned since the panel started has another scale.
    const float scale = Canvas::Scale();
    // Undoes the scale the distance was made with and applies the present one: 600 pixels made at
    // 1.5 become 800 at 2.
    return scale == spacingScale ? pixels : pixels / spacingScale * scale;
}

void WeaponsDataFixPanel::Scroll(float pixels) {
    // Steps add up even while the last one is still gliding.
    if (!scrollTween.Running()) scrolledY = containersRoot->LocalPosition().y;
    // Turns screen pixels into the parent's units: 450 pixels at scale 1.5 move the content by
    // 300.
    scrolledY += pixels / containersRoot->Parent()->WorldScale().y;
    scrollTween = TweenLocalMoveY(containersRoot, scrolledY, scrollSeconds).RealTime();
}
