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
COMPONENT(AbilityPanel, Widget,
          FIELDS(abilityContainerPrefab, containerList, containerIndex, containerSelectBox, currentAbilityContainer),
          OPERATIONS(SpawnAbilityContainer));

namespace {

constexpr float maskSide = 90;
constexpr int keyedSlots = 8;
/// On an upright screen the truck holds the middle, the stick the lower third and the hints the band above it: the
/// slots stand in blocks of this many columns and rows at the sides, first at the right, under the right thumb and
/// clear of the scrolls at the left edge, then at the left; each block fills row upon row from the bottom outwards in.
constexpr int columnsBeside = 2, rowsBeside = 4;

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

void AbilityPanel::Arrange() {
    if (Room() == laidOutIn) return;
    SortContainers();
    UpdateContainer();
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
    const float side = abilityContainerPrefab->Get<RectTransform>()->size.x, pitch = 1.2f * side;
    const int count = std::ssize(containerList);
    laidOutIn = Room();
    // From the panel to the middle of the outer column, keeping the gap between slots to the screen's edge.
    const float outer = laidOutIn / (2 * node->LocalScale().x) - pitch + side / 2;
    for (int i = 0; i < count; ++i) {
        Vec3 place = Axis::right * (pitch * (i - (count - 1) / 2.f));
        if (PlatformManager::IsMobile()) {
            const bool right = i < columnsBeside * rowsBeside;
            const int cell = right ? i : i - columnsBeside * rowsBeside;
            const float x = outer - pitch * float(cell % columnsBeside);
            place = {right ? x : -x, pitch * float(cell / columnsBeside), 0};
        }
        containerList[i]->node->SetLocalPosition(place);
        containerList[i]->UpdateAbilityKey(std::to_string(i + 1));
    }
}

float AbilityPanel::Room() const { return AreaOf(*node->Parent()).Size().x; }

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
