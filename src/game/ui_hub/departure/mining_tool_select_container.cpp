/*
 * Runs the mining tool cards, each with three child types, and the panel that sells the locked
 * ones. A card spawns its buttons, reads the saved choice and the unlock flags, and highlights the
 * chosen type. Pressing an unlocked button saves that choice and selects the tool; pressing a
 * locked one opens the shared panel for it. A purchase sets the unlock flag and runs the card's
 * OnStart again, which replaces its buttons, so references to the old ones must not be used
 * afterwards.
 */
#include "game/ui_hub/departure/mining_tool_select_container.h"

#include "engine/anim/tween.h"
#include "engine/base/settings.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/mining_tool_data_so.h"
#include "game/core/localisation/localisation_system.h"
#include "game/progression/money/money_manager.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/ui_hub/departure/truck_select_panel.h"
#include "game/ui_hub/focus/controller_interactive_button.h"
#include "game/ui_hub/focus/controller_select_panel.h"
#include "game/ui_round/effects/effect_canvas.h"

COMPONENT(MiningToolSelectContainer, Component,
          FIELDS(miningToolDataSO, miningToolNameText, miningToolImage, childTypeDescriptionText, childTypeButtonPrefab,
                 childTypeButtonList, childTypeIndex),
          OPERATIONS(ButtonClickDown, ChildTypeButtonClick));
COMPONENT(ChildTypeButton, ContainerBase, FIELDS(index, unlocked, bluePrintNameString, price),
          OPERATIONS(ButtonClickDown));
COMPONENT(BuyMiningToolChildTypePanel, PanelBase,
          FIELDS(titleText, currentChildTypeBtton, price, confirmButton, offerImage, offerText, content),
          OPERATIONS(ConfirmButton, CancelButton));

namespace {

using Texts = LocalisationSystem;

// A further type needs its own branch in ChildTypeOf as well, since unknown indices fall back to
// type A there.
constexpr int childTypeCount = 3;

struct ChildType {
    Ref<Sprite> icon;
    std::string description;
    int price = 0;
};

ChildType ChildTypeOf(const MiningToolDataSO& tool, int index) {
    if (index == 1)
        return {tool.typeBIcon, Texts::Pick(tool.typeBDescriptionEN, tool.typeBDescription), tool.typeBPrice};
    if (index == 2)
        return {tool.typeCIcon, Texts::Pick(tool.typeCDescriptionEN, tool.typeCDescription), tool.typeCPrice};
    // Type A is given no price, so it stays at 0.
    return {tool.typeAIcon, Texts::Pick(tool.typeADescriptionEN, tool.typeADescription)};
}

// Turns 0, 1 and 2 into A, B and C. The letter goes into the button's label and also into the name
// of its unlock flag.
std::string LetterOf(int index) { return {char('A' + index)}; }

}  // namespace

// Runs again after each purchase, so it must stay repeatable. The order matters: the unlock states
// need the spawned buttons, and the last step needs the buttons, the chosen index and the states.
void MiningToolSelectContainer::OnStart() {
    if (!miningToolDataSO->unlocked) return;
    SpawnChildTypeButtons();
    LoadChildTypeIndex();
    ShowAllChildTypeButtonsUnlockState();
    ShowCurrentChildTypeButton();
}

void MiningToolSelectContainer::OnPointerEnter(const PointerEvent&) { TweenScale(node, 1.05f, 0.1f).RealTime(); }

void MiningToolSelectContainer::OnPointerExit(const PointerEvent&) {
    TweenScale(node, 1, 0.1f).RealTime();
    EffectCanvas::instance->HideUpgradeIntroductionPanel();
}

void MiningToolSelectContainer::ShowData() {
    const MiningToolDataSO& tool = *miningToolDataSO;
    miningToolNameText->text = tool.unlocked ? Texts::Pick(tool.miningToolNameFixed, tool.miningToolNameCH)
                                             : Texts::GetUILocalisedValue("locked");
    ShowPicture(tool.miningToolIcon);
    miningToolImage->color = tool.unlocked ? Color::white : Color::black;
    // Shows the tool itself, without a child type; ShowChildTypeData puts the chosen type's
    // picture and description in its place.
    childTypeDescriptionText->text.clear();
}

void MiningToolSelectContainer::ClickThis() {
    if (!miningToolDataSO->unlocked) return;
    GetInParents<TruckSelectPanel>()->ChangeMiningToolIndex(miningToolDataSO->miningToolIndex);
}

void MiningToolSelectContainer::ChildTypeButtonClick(int typeIndex) {
    childTypeIndex = typeIndex;
    // Saved at once, because OnStart reads the choice back from the settings after a purchase.
    SaveChildTypeIndex();
    ShowCurrentChildTypeButton();
    // Choosing a child type also chooses its tool.
    ClickThis();
}

void MiningToolSelectContainer::SetChildTypeButtonUnlockState(Ref<ChildTypeButton> button, bool unlocked) {
    button->SetUnlockedState(unlocked);
}

// The tool's name is part of the key, so each tool remembers its own choice: one named drill uses
// drillChildTypeIndex. Renaming a tool loses the choice saved for it.
std::string MiningToolSelectContainer::SettingKey() const {
    return miningToolDataSO->miningToolNameFixed + "ChildTypeIndex";
}

void MiningToolSelectContainer::LoadChildTypeIndex() {
    // ShowCurrentChildTypeButton uses this as an index into the buttons, so it must lie between 0
    // and childTypeCount - 1.
    childTypeIndex = Service<Settings>().GetIndex(SettingKey(), childTypeCount);
}

void MiningToolSelectContainer::SaveChildTypeIndex() { Service<Settings>().SetInt(SettingKey(), childTypeIndex); }

void MiningToolSelectContainer::SpawnChildTypeButtons() {
    // DestroyNow removes the old buttons before the new ones are cloned beside the template. After
    // a purchase, the button that started the call is among them.
    for (auto button : std::exchange(childTypeButtonList, {})) button->node->DestroyNow();
    for (int i = 0; i < childTypeCount; ++i) {
        const auto button =
            childTypeButtonList.emplace_back(Clone(childTypeButtonPrefab, childTypeButtonPrefab->node->Parent()));
        button->index = i;
        button->node->name = LetterOf(i);
        button->SetActive(true);
    }
    SortChildTypeButtons();
}

void MiningToolSelectContainer::SortChildTypeButtons() {
    for (int i = 0; auto button : childTypeButtonList) {
        // Sets the three buttons at x = -70, 0 and 70 and keeps their height. The middle one is at
        // 0 only while there are three.
        button->node->SetLocalPosition({70 * (i++ - 1), button->node->LocalPosition().y, 0});
    }
}

void MiningToolSelectContainer::ShowAllChildTypeButtonsUnlockState() {
    const std::string tool = Capitalized(miningToolDataSO->miningToolNameFixed);
    for (auto button : childTypeButtonList) {
        // For a tool named drill and index 1 this gives miningToolDrillTypeBGot, which must match
        // the name the unlock manager knows. It is set before the lookup below, which reads it.
        button->SetBluePrintNameString(fmt::format("miningTool{}Type{}Got", tool, LetterOf(button->index)));
        button->SetPrice(ChildTypeOf(*miningToolDataSO, button->index).price);
        // Type A is free and open without a flag; the others need theirs to be 1.
        SetChildTypeButtonUnlockState(
            button, button->index == 0 ||
                        BluePrintAndUnlockManager::instance->GetValueByString(button->bluePrintNameString) == 1);
    }
}

void MiningToolSelectContainer::ShowCurrentChildTypeButton() {
    // All buttons return to their plain colour first, which takes the highlight off the previous
    // choice; the other way round, the new highlight would be painted over.
    for (auto button : childTypeButtonList) button->SetLockedColor();
    childTypeButtonList[childTypeIndex]->Get<Image>()->color = Color::yellow;
    ShowChildTypeData();
}

void MiningToolSelectContainer::ShowChildTypeData() {
    const ChildType chosen = ChildTypeOf(*miningToolDataSO, childTypeIndex);
    ShowPicture(chosen.icon);
    childTypeDescriptionText->text = chosen.description;
}

void MiningToolSelectContainer::ShowPicture(Ref<Sprite> picture) {
    miningToolImage->sprite = picture;
    // The native size depends on the sprite, so the sprite is set first; the picture is then shown
    // at twice that size.
    miningToolImage->SetNativeSize();
    miningToolImage->node->SetLocalScale(2);
}

void ChildTypeButton::PointDown() {
    if (unlocked) return GetInParents<MiningToolSelectContainer>()->ChildTypeButtonClick(index);
    // ShowPanel reads the price and the card from this button, so it must be set before the call.
    BuyMiningToolChildTypePanel::instance->currentChildTypeBtton = this;
    BuyMiningToolChildTypePanel::instance->ShowPanel();
}

void ChildTypeButton::SetUnlockedState(bool value) {
    // The colour and the label both depend on the flag, so it changes first.
    unlocked = value;
    SetLockedColor();
    ShowType();
}

void ChildTypeButton::SetLockedColor() { Get<Image>()->color = unlocked ? Color::grey : Color::black; }

void ChildTypeButton::ShowType() {
    const auto label = GetInChildren<Text>();
    label->text = unlocked ? LetterOf(index) : Texts::GetUILocalisedValue("locked");
    label->size = unlocked ? 25 : 15;
}

void ChildTypeButton::UnlockCurrentChildType() {
    BluePrintAndUnlockManager::instance->UnlockBluePrintByValueName(bluePrintNameString);
    // Rebuilds the card and destroys this button with the rest, so nothing may use the button
    // after this call. The saved choice is loaded again, which means the type just bought is
    // unlocked but not yet chosen.
    GetInParents<MiningToolSelectContainer>()->OnStart();
}

void BuyMiningToolChildTypePanel::ShowPanel() {
    const auto card = currentChildTypeBtton->GetInParents<MiningToolSelectContainer>();
    price = currentChildTypeBtton->price;
    titleText->text =
        fmt::format("{} <color=yellow>{}</color> {} {}", Texts::GetUILocalisedValue("spent"), price,
                    Texts::GetUILocalisedValue("diamond"), Texts::GetUILocalisedValue("unlockCurrentSubModel"));
    const ChildType offered = ChildTypeOf(*card->miningToolDataSO, currentChildTypeBtton->index);
    offerImage->sprite = offered.icon;
    offerText->text = offered.description;
    // Grey tells the player that the diamonds do not suffice; ConfirmButton makes the same
    // comparison again before it takes them.
    confirmButton->Get<Image>()->color = MoneyManager::instance->diamondCount < price ? Color::grey : Color::yellow;
    // Puts the panel 250 below the card. Both positions are local, so their parents must share the
    // same frame.
    node->SetLocalPosition(card->node->LocalPosition() - Vec3(0, 250, 0));
    node->SetLocalScale(1);
    content->SetActive(true);
    SubmitButtons();
}

void BuyMiningToolChildTypePanel::HidePanel() {
    // ShowPanel undoes both steps, the zero scale and the inactive content, so a change to one
    // method needs its match in the other.
    node->SetLocalScale(0);
    content->SetActive(false);
}

void BuyMiningToolChildTypePanel::ConfirmButton() {
    // Exactly the price is enough. With less, the panel stays open and nothing is spent.
    if (MoneyManager::instance->diamondCount < price) return;
    // The card and the index are taken now, because the unlocking below destroys the current
    // button. They lead to its replacement in the rebuilt list, where the focus then goes.
    const auto card = currentChildTypeBtton->GetInParents<MiningToolSelectContainer>();
    const int index = currentChildTypeBtton->index;
    MoneyManager::instance->SpentDiamond(price);
    AudioManager::instance->PlayClip("GameSounds/purchase");
    currentChildTypeBtton->UnlockCurrentChildType();
    CloseOnto(card->childTypeButtonList[index]);
}

void BuyMiningToolChildTypePanel::CloseOnto(Ref<ChildTypeButton> button) {
    HidePanel();
    // The truck panel submits its buttons again after ShowPanel submitted this panel's, and only
    // then does the pointer move to one of them.
    GetInParents<TruckSelectPanel>()->SubmitButtons();
    ControllerSelectPanel::instance->MouseMoveToNextButton(button->Get<ControllerInteractiveButton>());
}
