#pragma once

#include "engine/scene/component.h"

class Image;
class Sprite;
class Text;
struct UpgradeSingleData;

/// One row of the upgrade panel: it shows an upgrade, prices its next level and sells it.
/// Its node has no Button: a press and "Submit" both arrive at `ButtonClickDown`.
class UpgradeContainer : public Component {
public:
    /// The row's size, times `sizeMultiplier`, as the player can pay for it and as not.
    static constexpr Vec2 payableSize{452, 90}, unpayableSize{435, 80};

    std::string upgradeDetail;  ///< The stem, such as "truckMoveSpeed".
    std::string upgradeDetailCH, upgradeDetailEN;
    float currentValue = 0;
    float nextLevelValue = 0;
    int price = 0;
    int priceOriginal = 0;         ///< Before the relics.
    int priceReduction = 0;        ///< By relics; shown as a percentage.
    int priceReduceBaseValue = 0;  ///< By the truck's discount; shown apart.
    int currentLevel = 0;
    int currentLevelPermanent = 0;
    bool percentMode = false;
    float valueDisplayFixedValue = 0;  ///< A factor on the values shown; 0 for none.
    int maxLevel = 0;
    float dataFixValue = 0;  ///< The weapon's tuning; 0 or 1 for none.
    bool freeUpgrade = false;
    bool moneyEnough = false;
    bool priceCeiling = false;
    bool sevenTimePass = false;
    int redDiamondPrice = 0, greenDiamondPrice = 0, blueDiamondPrice = 0;

    float sizeMultiplier = 2;
    float gapDistanceMultiplier = 2;
    std::string additionalDescriptionString;
    std::string upgradeIntroductionString;
    Ref<Image> iconImage;
    Ref<Text> upgradeDetailText;
    Ref<Text> priceText;  ///< Hidden: the badge takes its words and its place.
    Ref<Image> levelPointPrefab;
    std::vector<Ref<Image>> levelPointsList;
    Ref<Text> dataFixText, additionalDescriptionText;
    Ref<Node> discountTodayText, priceCeilingText, sevenTimePassText, maxLevelMark;
    Ref<Sprite> levelPointASprite, levelPointBSprite, levelPointCSprite;
    Ref<Node> normalDiamondPriceContainer;
    Ref<Sprite> normalGoldSprite, normalDiamondSprite;
    float pointsTotalWidth = 300;
    Color levelPointCompletedColor;

    void OnStart() override { RefreshContainer(); }
    void OnDisable() override { HideIntroduction(); }
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override { HideIntroduction(); }
    void OnPointerDown(const PointerEvent&) override { ButtonClickDown(); }

    /// Says what the row sells. It fills itself when it starts.
    void Describe(std::string stem, const UpgradeSingleData& upgrade);
    void RefreshContainer();
    void ShowCanBuyStateColor();

    // Price and purchase, in upgrade_container_purchase.cpp.

    /// Reads the levels and values, and prices the next level.
    void GetData();
    /// Buys a level, if there is one left and the player can pay.
    void ButtonClickDown();

private:
    bool IsRepair() const { return upgradeDetail == "truckRepair"; }
    bool Maxed() const { return currentLevel >= maxLevel; }

    void SpawnLevelPoints();
    void ShowLevelPoints();
    void ShowData();
    std::string ShownValue(float value) const;
    void ShowPrice();
    void ShowPriceIcon();
    void HideIntroduction();

    void GetRedDiamondNeedCount();
    void ApplyRunDiscounts();
    bool BuyWithDiamonds();
    bool BuyWithGold();
    void ShowNewLevel();
    void UpgradeEvent();
    void MoneyEnoughEffect() { Jolt("upgrade"); }
    void MoneyNotEnoughEffect() { Jolt("moneyNotEnough"); }
    void Jolt(std::string_view sound);
    void RotationBack();

    bool introducing = false;
};
