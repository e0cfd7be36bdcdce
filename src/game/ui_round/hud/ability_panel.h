#pragma once

#include "engine/input/controls.h"
#include "engine/scene/component.h"
#include "engine/ui/widget.h"

class DeviceBase;
class Image;
class RectTransform;
class Sprite;
class Text;
class TruckAbilityBase;

/// One slot of the ability bar. Its owner, a device or a truck ability, tells it the charge every step.
class AbilityContainer : public Component {
public:
    Ref<Image> abilityIconImage;
    Ref<Text> abilityKeyText;
    Ref<RectTransform> rectTransform;  ///< The cooldown mask.
    Ref<DeviceBase> currentDeviceBase;
    Ref<TruckAbilityBase> currentTruckAbilityBase;
    float percent = 0;  ///< Ready from 1.
    float sizeMultiplier = 1.5f;
    Ref<Node> cantUseIamge;

    void OnPointerDown(const PointerEvent&) override { OnClick(); }
    /// Triggers the owner, if it is charged and the game runs.
    void OnClick();

    void RenderCDMask(float charge);
    void UpdateCanUseState(bool canUse) { cantUseIamge->SetActive(!canUse); }
    void LoadIcon(Ref<Sprite> icon);
    void UpdateAbilityKey(std::string keyString);
};

/// The bar of the abilities and active devices that the run has gained. The digit keys press its slots, and a pad
/// presses the selected one. When the screen changes size, as a window is resized or a phone turned, the slots are laid
/// out again for the room there is.
class AbilityPanel : public Widget {
public:
    static inline Ref<AbilityPanel> instance;

    Ref<AbilityContainer> abilityContainerPrefab;
    std::vector<Ref<AbilityContainer>> containerList;
    int containerIndex = 0;
    Ref<Node> containerSelectBox;
    Ref<AbilityContainer> currentAbilityContainer;
    /// On a desktop, the width kept clear at either side of the bar for the buttons in the lower corners.
    float cornerRoom = 0;

    void OnCreate() override { instance = this; }
    void OnStart() override { UpdateContainer(); }
    void OnFrame() override;
    void Arrange() override;

    /// Adds a slot for the rest of the run. The caller sets its owner and its icon.
    Ref<AbilityContainer> SpawnAbilityContainer();
    void SwitchToRightContainer() { Select(containerIndex + 1); }
    void SwitchToLeftContainer() { Select(containerIndex - 1); }
    void CurrentAbilityContainerInvoke();

private:
    void SortContainers();
    void UpdateContainer();
    void Select(int index);
    void CheckKeyAndContainer(Key key, int index);
    float Room() const;

    float laidOutIn = 0;  // The room's width when the slots were last laid out.
};
