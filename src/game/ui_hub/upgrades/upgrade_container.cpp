/*
 * Draws one upgrade row: its texts, price badge, level points and background, and an introduction
 * beside it while the pointer is over it. Describe stores what the row sells; RefreshContainer
 * then calls GetData for levels and prices and rebuilds the visuals from the fields. Within a
 * refresh, points are spawned before they are coloured, and ShowData creates the badge whose icon
 * ShowPriceIcon sets. UpgradePanel's `upgradeInSpace` decides whether diamonds or gold are
 * counted.
 */
#include "game/ui_hub/upgrades/upgrade_container.h"

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/data/upgrade_panel_data_so.h"
#include "game/core/localisation/localisation_system.h"
#include "game/core/platform/platform_manager.h"
#include "game/core/presentation/holders.h"
#include "game/progression/money/money_manager.h"
#include "game/progression/relics/relic_manager.h"
#include "game/ui_hub/upgrades/upgrade_panel.h"
#include "game/ui_round/effects/effect_canvas.h"

COMPONENT(UpgradeContainer, Component,
          FIELDS(upgradeDetail, upgradeDetailCH, upgradeDetailEN, currentValue, nextLevelValue, price, priceOriginal,
                 priceReduction, priceReduceBaseValue, currentLevel, currentLevelPermanent, percentMode,
                 valueDisplayFixedValue, maxLevel, dataFixValue, freeUpgrade, moneyEnough, priceCeiling, sevenTimePass,
                 redDiamondPrice, greenDiamondPrice, blueDiamondPrice),
          FIELDS(sizeMultiplier, gapDistanceMultiplier, additionalDescriptionString, upgradeIntroductionString,
                 iconImage, upgradeDetailText, priceText, levelPointPrefab, levelPointsList, dataFixText,
                 additionalDescriptionText, discountTodayText, priceCeilingText, sevenTimePassText, maxLevelMark,
                 levelPointASprite, levelPointBSprite, levelPointCSprite, normalDiamondPriceContainer, normalGoldSprite,
                 normalDiamondSprite, pointsTotalWidth, levelPointCompletedColor),
          OPERATIONS(ButtonClickDown, RefreshContainer));

namespace {

// Each group of four points shares a sprite and is set off from the next by a wider gap.
constexpr int pointsPerGroup = 4;

std::string Highlighted(const std::string& text) {
    return "<b><size=24><color=#00ff00ff>" + text + "</color></size></b>";
}

}  // namespace

void UpgradeContainer::Describe(std::string stem, const UpgradeSingleData& upgrade) {
    // The stem is more than a label: RefreshContainer skips a row without one, and IsRepair
    // compares it to recognise the repair row.
    node->name = upgradeDetail = std::move(stem);
    upgradeDetailEN = upgrade.upgradeName;
    upgradeDetailCH = upgrade.upgradeNameCH;
    maxLevel = upgrade.maxLevel;
    percentMode = upgrade.percentMode;
    valueDisplayFixedValue = upgrade.valueDisplayFixValue;
    // The language is chosen here, once, so these two texts need another Describe after a change
    // of language. The name is kept in both languages and picked at each ShowData.
    additionalDescriptionString =
        LocalisationSystem::Pick(upgrade.descriptionAdditional, upgrade.descriptionAdditionalCH);
    upgradeIntroductionString = LocalisationSystem::Pick(upgrade.upgradeIntroduction, upgrade.upgradeIntroductionCH);
    iconImage->sprite = upgrade.icon;
}

void UpgradeContainer::RefreshContainer() {
    if (upgradeDetail.empty()) return;
    GetData();
    SpawnLevelPoints();
    ShowLevelPoints();
    ShowData();
    ShowPriceIcon();
}

void UpgradeContainer::OnPointerEnter(const PointerEvent&) {
    // Remembers that this row opened the shared introduction panel, so that HideIntroduction does
    // not close one opened by another row.
    introducing = !upgradeIntroductionString.empty();
    if (!introducing) return;
    // The offset is 1.05 row widths: a row 400 wide puts the panel 420 along x. Adding the
    // parent's local position below expresses the point one level further up.
    const Vec3 beside = node->LocalPosition() + Vec3(1.05f * AreaOf(*node).Size().x, 0, 0);
    EffectCanvas::instance->ShowUpgradeIntroductionPanelFor(*node, node->Parent()->LocalPosition() + beside,
                                                            upgradeIntroductionString);
}

void UpgradeContainer::HideIntroduction() {
    // Pointer exit and OnDisable can both arrive here. The exchange clears the flag, so the second
    // call does nothing.
    if (std::exchange(introducing, false) && EffectCanvas::instance)
        EffectCanvas::instance->HideUpgradeIntroductionPanel();
}

void UpgradeContainer::SpawnLevelPoints() {
    // The member list is emptied before the old points are destroyed, so it never refers to dead
    // ones, even if the method returns just below.
    for (auto point : std::exchange(levelPointsList, {})) point->node->Destroy();
    // The test on `maxLevel` also protects the divisions by it further down.
    if (maxLevel <= 0 || IsRepair()) return;  // A repair has no levels to count.

    const Ref<Sprite> looks[] = {levelPointASprite, levelPointBSprite, levelPointCSprite};
    const float step = pointsTotalWidth / maxLevel;
    // The template is resized before it is cloned, so that the copies take over the size.
    levelPointPrefab->Rect().size = sizeMultiplier * Vec2(200 / maxLevel, 15);
    for (int i = 0; i < maxLevel; ++i) {
        const int group = i / pointsPerGroup;
        const auto point = Clone(levelPointPrefab, levelPointPrefab->node->Parent());
        // The first part centres the line, the last shifts each later group. With 8 levels, a
        // width of 300 and a multiplier of 2, the step is 37.5: point 0 lies at -262.5, point 3 at
        // -37.5 and point 4 at 37.5 + 24.375 = 61.875. Points are thus 75 apart within a group and
        // 99.375 across its edge.
        const float x = gapDistanceMultiplier * (step * (1 - maxLevel) * 0.5f + step * i) + step * group * 0.65f;
        point->node->SetLocalPosition({x, 0, 0});
        // Three sprites cover the first twelve levels; points beyond them keep the template's
        // sprite.
        if (group < std::ssize(looks)) point->sprite = looks[group];
        point->SetActive(true);
        levelPointsList.push_back(point);
    }
}

void UpgradeContainer::ShowLevelPoints() {
    // Bounded by the list as well, because a repair row has no points whatever its level. With 5
    // levels, 2 of them permanent, two points turn blue and three take the completed colour.
    for (int i = 0; i < currentLevel && i < std::ssize(levelPointsList); ++i) {
        levelPointsList[i]->color = i < currentLevelPermanent ? Color::blue : levelPointCompletedColor;
    }
}

std::string UpgradeContainer::ShownValue(float value) const {
    // The factor applies before the percentage: 0.25 with a factor of 2 is shown as 50%.
    if (valueDisplayFixedValue != 0) value *= valueDisplayFixedValue;
    return percentMode ? FormatNumber(value * 100) + "%" : FormatNumber(value, "#.##");
}

void UpgradeContainer::ShowData() {
    const std::string now = ShownValue(currentValue);
    // The repair is tested first, so it shows the amount it adds whatever its levels say. A maxed
    // row has no next value to show.
    const std::string change = IsRepair() ? Highlighted("+ " + now)
                               : Maxed()  ? now
                                          : now + "-> " + Highlighted(ShownValue(nextLevelValue));
    upgradeDetailText->text = LocalisationSystem::Pick(upgradeDetailEN, upgradeDetailCH) + "(" + change + ")";
    // Both 0 and 1 mean no tuning and leave the text empty; 1.5 is shown as ×150%.
    dataFixText->text = dataFixValue == 0 || dataFixValue == 1 ? "" : "×" + FormatNumber(dataFixValue * 100) + "%";
    additionalDescriptionText->text = additionalDescriptionString;
    ShowCanBuyStateColor();
    ShowPrice();

    discountTodayText->SetActive(RelicManager::instance->discountTodayThisWaveActive);
    priceCeilingText->SetActive(priceCeiling);
    sevenTimePassText->SetActive(sevenTimePass);
}

void UpgradeContainer::ShowPrice() {
    priceText->text = std::to_string(price);
    if (priceReduceBaseValue > 0) priceText->text += fmt::format("(-{})", priceReduceBaseValue);
    if (priceReduction > 0) {
        // The share is taken of the price before the relics: 30 off 120 is shown as (-25%). The
        // cast to float prevents a whole-number division, which would give 0.
        priceText->text += fmt::format("(-{}%)", RoundToInt(float(priceReduction) / priceOriginal * 100));
    }

    // A reference to the field, so the badge spawned on the first call is stored there and reused
    // by later refreshes.
    Ref<Node>& badge = normalDiamondPriceContainer;
    if (!badge) {
        badge = Spawn(PlatformManager::IsMobile() ? "UIPrefabMobile/upgradeSpecialDiamondPriceContainer"
                                                  : "UIPrefab/upgradeSpecialDiamondPriceContainer_PC",
                      node);
        badge->Get<Image>()->tintFrom = Get<Image>();
    }
    badge->GetInChildren<Text>()->text = priceText->text;
    badge->SetLocalPosition(priceText->node->LocalPosition());
    badge->SetActive(!Maxed());
    maxLevelMark->SetActive(Maxed());
}

void UpgradeContainer::ShowPriceIcon() {
    // Needs the badge that ShowPrice has created, with a child named "icon" that carries an Image.
    normalDiamondPriceContainer->Find("icon")->Get<Image>()->sprite =
        UpgradePanel::instance->upgradeInSpace ? normalDiamondSprite : normalGoldSprite;
}

void UpgradeContainer::ShowCanBuyStateColor() {
    if (!ColorManager::instance) return;
    const ColorManager& colors = *ColorManager::instance;
    const MoneyManager& money = *MoneyManager::instance;
    // Has to follow GetData, which sets `price`. The result is kept in the field and also decides
    // the size and colour below.
    moneyEnough = (UpgradePanel::instance->upgradeInSpace ? money.diamondCount : money.goldCount) >= price;

    Image& background = *Get<Image>();
    const bool payable = moneyEnough && !Maxed();
    background.Rect().size = (payable ? payableSize : unpayableSize) * sizeMultiplier;
    // The order sets the priority. A row that is maxed or too dear gets the first colour even if
    // it is free, and one that is both free and a seven time pass gets the pass colour.
    background.color = !payable        ? colors.upgradeContainerMoneyNotEnoughColor
                       : sevenTimePass ? colors.upgradeContainerSevenTimePassColor
                       : freeUpgrade   ? colors.upgradeContainerFreeColor
                                       : colors.upgradeContainerMoneyEnoughColor;
}
