#include "game/ui_round/hud/ability_panel.h"

#include "engine/anim/tween.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/flow/game_manager.h"
#include "game/core/platform/platform_manager.h"
#include "game/mining/devices/device_base.h"
#include "game/truck/abilities/truck_ability_base.h"

COMPONENT(AbilityContainer, Component,
          FIELDS(abilityIconImage, abilityKeyText, rectTransform, percent, sizeMultiplier, cantUseIamge),
          OPERATIONS(OnClick, RenderCDMask, UpdateCanUseState));
COMPONENT(AbilityPanel, Component,
          FIELDS(abilityContainerPrefab, containerList, containerIndex, containerSelectBox, currentAbilityContainer),
          OPERATIONS(SpawnAbilityContainer));

namespace {

constexpr float maskSide = 90;
constexpr int keyedSlots = 8;

}  // namespace

void AbilityContainer::OnClick() {
    if (percent < 1 || GameManager::instance->gamePausing) return;
    PunchScale(node, 0.15f, 0.25f).RealTime();
    if (currentDeviceBase) currentDeviceBase->DeviceInvoke();
    if (currentTruckAbilityBase) currentTruckAbilityBase->AbilityTrigger();
}

void AbilityContainer::RenderCDMask(float charge) {
    percent = charge;
    const float side = maskSide * sizeMultiplier, drained = side * std::clamp(charge, 0.f, 1.f);
    rectTransform->SetSize({side, side - drained});
    rectTransform->node->SetLocalPosition({0, -drained / 2, 0});
    abilityIconImage->color = percent >= 1 ? Color::white : Color::grey;
}

void AbilityContainer::LoadIcon(Ref<Sprite> icon) { abilityIconImage->sprite = icon; }

void AbilityContainer::UpdateAbilityKey(std::string keyString) { abilityKeyText->text = std::move(keyString); }

void AbilityPanel::OnFrame() {
    for (int slot = 0; slot < keyedSlots; ++slot) CheckKeyAndContainer(DigitKey(slot + 1), slot);
}

void AbilityPanel::CheckKeyAndContainer(Key key, int index) {
    if (Input::Down(key) && index < std::ssize(containerList)) containerList[index]->OnClick();
}

Ref<AbilityContainer> AbilityPanel::SpawnAbilityContainer() {
    const auto slot = Clone(abilityContainerPrefab, abilityContainerPrefab->node->Parent());
    slot->SetActive(true);
    containerList.push_back(slot);
    SortContainers();
    UpdateContainer();
    return slot;
}

void AbilityPanel::SortContainers() {
    const float pitch = 1.2f * abilityContainerPrefab->Get<RectTransform>()->size.x;
    const int count = std::ssize(containerList);
    for (int i = 0; i < count; ++i) {
        containerList[i]->node->SetLocalPosition(Axis::right * (pitch * (i - (count - 1) / 2.f)));
        containerList[i]->UpdateAbilityKey(std::to_string(i + 1));
    }
}

void AbilityPanel::UpdateContainer() {
    containerSelectBox->SetActive(!containerList.empty() && !PlatformManager::IsMobile());
    if (containerList.empty()) return;
    currentAbilityContainer = containerList[containerIndex];
    containerSelectBox->SetPosition(currentAbilityContainer->Position());
}

void AbilityPanel::Select(int index) {
    const int count = std::max<int>(std::ssize(containerList), 1);
    containerIndex = (index + count) % count;
    UpdateContainer();
}

void AbilityPanel::CurrentAbilityContainerInvoke() {
    if (currentAbilityContainer) currentAbilityContainer->OnClick();
}
