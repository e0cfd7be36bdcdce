#pragma once

// A mining tool's card, its three sub-model buttons, and the window that sells sub-models B and C.

#include "game/ui_round/panels/container_base.h"
#include "game/ui_round/panels/panel_base.h"

class Button;
class ChildTypeButton;
class Image;
class MiningToolDataSO;
class Sprite;
class Text;

class MiningToolSelectContainer : public Component {
public:
    Ref<MiningToolDataSO> miningToolDataSO;
    Ref<Text> miningToolNameText;
    Ref<Image> miningToolImage;
    Ref<Text> childTypeDescriptionText;
    Ref<ChildTypeButton> childTypeButtonPrefab;
    std::vector<Ref<ChildTypeButton>> childTypeButtonList;
    int childTypeIndex = 0;

    /// Builds the sub-model buttons of an unlocked tool, replacing any it has.
    void OnStart() override;
    void OnPointerDown(const PointerEvent&) override { ClickThis(); }
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

    void ShowData();
    void ClickThis();
    void ButtonClickDown() { ClickThis(); }
    /// Chooses the sub-model, and with it the tool.
    void ChildTypeButtonClick(int typeIndex);
    void SetChildTypeButtonUnlockState(Ref<ChildTypeButton> button, bool unlocked);

private:
    std::string SettingKey() const;
    void LoadChildTypeIndex();
    void SaveChildTypeIndex();
    void SpawnChildTypeButtons();
    void SortChildTypeButtons();
    void ShowAllChildTypeButtonsUnlockState();
    void ShowCurrentChildTypeButton();
    void ShowChildTypeData();
    void ShowPicture(Ref<Sprite> picture);
};

class ChildTypeButton : public ContainerBase {
public:
    int index = 0;
    bool unlocked = false;
    std::string bluePrintNameString;  ///< The save flag that unlocks it.
    int price = 0;

    /// Chooses the sub-model, or offers it for sale.
    void PointDown() override;
    void ButtonClickDown() { PointDown(); }

    void SetUnlockedState(bool value);
    void SetLockedColor();
    void SetBluePrintNameString(std::string flagName) { bluePrintNameString = std::move(flagName); }
    void SetPrice(int diamonds) { price = diamonds; }
    /// The card then replaces its buttons, this one included.
    void UnlockCurrentChildType();

private:
    void ShowType();
};

class BuyMiningToolChildTypePanel : public PanelBase {
public:
    static inline Ref<BuyMiningToolChildTypePanel> instance;

    Ref<Text> titleText;
    Ref<ChildTypeButton> currentChildTypeBtton;
    int price = 0;
    Ref<Button> confirmButton;
    Ref<Image> offerImage;
    Ref<Text> offerText;
    Ref<Node> content;  ///< Inactive while hidden, which keeps its buttons from the focus navigation.

    void OnCreate() override { instance = this; }
    void OnStart() override { HidePanel(); }

    void ShowPanel();
    void HidePanel();
    /// Does nothing without enough diamonds.
    void ConfirmButton();
    void CancelButton() { CloseOnto(currentChildTypeBtton); }

private:
    /// Gives the focus back to the cards, starting at that button.
    void CloseOnto(Ref<ChildTypeButton> button);
};
