#pragma once

#include "engine/assets/resources.h"

class Sprite;

/// One row of an upgrade page.
struct UpgradeSingleData {
    std::string upgradeName;  ///< Capitalised and put after the page's name, it gives the stem.
    std::string upgradeNameCH;
    Ref<Sprite> icon;
    int maxLevel = 0;
    bool percentMode = false;
    float valueDisplayFixValue = 1;  ///< A factor on the value shown.
    std::string unlockedCondition;   ///< The flag it needs; empty for none.
    int upgradeSceneIndex = 0;       ///< 0: sold in the hub. 1: sold during a run.
    bool hide = false;
    /// Whole numbers between commas, one for each level.
    std::string priceOverrideList, redDiamondNeedList, greenDiamondNeedList, blueDiamondNeedList;
    std::string descriptionAdditional;
    std::string descriptionAdditionalCH;
    std::string upgradeIntroduction;
    std::string upgradeIntroductionCH;

    bool SoldInRun() const { return upgradeSceneIndex == 1; }
    void SetUpgradeSceneIndex(int index) { upgradeSceneIndex = index; }
};

/// A page of the upgrade panel, in "UpgradeDataPanelSO".
class UpgradePanelDataSO : public Resource {
public:
    enum class UpgradePanelDataSOType { Base, Weapon, Lab, Device, MiningTool };

    UpgradePanelDataSOType thisUpgradePanelDataSOType = UpgradePanelDataSOType::Base;
    std::string pageName;  ///< The key.
    std::string pageNameENOverride;
    std::string pageNameCH;
    Ref<Sprite> icon;
    std::vector<UpgradeSingleData> upgrades;

    /// The name in the player's language.
    std::string ShownName() const;
    /// The stem that a row of this page sells: "mining" and "bagSize" give "miningBagSize".
    std::string StemOf(const UpgradeSingleData& row) const { return pageName + Capitalized(row.upgradeName); }

    /// Each gives that level's entry in a list of the last row of that name; 0 when there is none, or it is no number.
    int GetOverridePrice(std::string_view upgradeName, int level) const;
    int GetRedDiamondPrice(std::string_view upgradeName, int level) const;
    int GetGreenDiamondPrice(std::string_view upgradeName, int level) const;
    int GetBlueDiamondPrice(std::string_view upgradeName, int level) const;

private:
    int ListEntry(std::string UpgradeSingleData::*list, std::string_view upgradeName, int level) const;
};
