#pragma once

// The loadout list: a card for every weapon and lab whose blueprint was found, each with a button that takes it along
// or leaves it at home. What is taken along gets pages in the upgrade panel.

#include "engine/anim/tween.h"
#include "game/ui_round/panels/panel_base.h"

class Button;
class Image;
class Text;

class BluePrintAndUnlockContainer : public Component {
public:
    enum class BluePrintType { Weapon, Lab };

    BluePrintType thisBluePrintType = BluePrintType::Weapon;
    std::string stuffName;  ///< The key: "gun", "bank".
    bool unlocked = false;
    bool equipped = false;
    Ref<Text> nameText, stateText, containerBluePrintTypeText;
    Ref<Button> unlockButton, equipButton;
    Ref<Image> checkMarkImage;

    void LoadData();
    /// Takes it along, or leaves it at home, and rebuilds the upgrade panel's pages.
    void EquipButtonClick();
    void UnlockedButtonClick() {}
    void RenderContainerColor(Color color);
};

class BluePrintAndUnlockPanel : public PanelBase {
public:
    enum class ShowBluePrintType { ShowAll, ShowOnlyWeapons, ShowOnlyLabs };

    static inline Ref<BluePrintAndUnlockPanel> instance;

    ShowBluePrintType thisShowBluePrintType = ShowBluePrintType::ShowAll;
    std::vector<Ref<Image>> showBluePrintTypeBookMarks;  ///< One per filter, in its order.
    Ref<BluePrintAndUnlockContainer> containerPrefab;
    std::vector<Ref<BluePrintAndUnlockContainer>> containerList;
    Color lockedColor, unlockedNoEquippedColor, unlockedEquippedColor;
    float yPosIdle = 300;
    float yGapDistance = 120;
    float yGapDistanceAdditional = 30;  ///< Between the last weapon and the first lab.
    Ref<Node> containersRoot;

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnEnable() override { SubmitButtons(); }

    void ChangeShowStateToShowAll() { ChangeShowState(ShowBluePrintType::ShowAll); }
    void ChangeShowStateToShowOnlyWeapons() { ChangeShowState(ShowBluePrintType::ShowOnlyWeapons); }
    void ChangeShowStateToShowOnlyLabs() { ChangeShowState(ShowBluePrintType::ShowOnlyLabs); }
    /// Hands the hub's buttons back to the focus navigation.
    void CloseButtonClick();
    void PageUpButtonClick();
    void PageDownButtonClick();

    void InitAllContainers();
    Ref<BluePrintAndUnlockContainer> SpawnContainer(const std::string& name) {
        return SpawnContainer(name, BluePrintAndUnlockContainer::BluePrintType::Weapon);
    }
    Ref<BluePrintAndUnlockContainer> SpawnContainer(const std::string& name,
                                                    BluePrintAndUnlockContainer::BluePrintType type);

private:
    Routine Begin();
    void ChangeShowState(ShowBluePrintType type);
    void UpdateBookMarks();
    void CheckAllWeapons();
    void CheckAllLabs();
    void CheckWeapon(const std::string& name);
    void CheckLab(const std::string& name);
    void SortContainers();
    void Scroll(float pixels);

    float scrolledY = 0;
    Tween scrollTween;
};
