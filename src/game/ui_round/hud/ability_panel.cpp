#include "game/ui_round/hud/ability_panel.h"

#include "engine/anim/tween.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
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
          FIELDS(abilityContainerPrefab, containerList, containerIndex, containerSelectBox, currentAbilityContainer,
                 cornerRoom),
          OPERATIONS(SpawnAbilityContainer));

namespace {

constexpr float maskSide = 90;
constexpr int keyedSlots = 8;
/// On a touch screen the slots stand in blocks of so many columns and rows at the sides, first at the right, under the
/// right thumb and clear of the scrolls at the left edge, then at the left; each block fills row upon row from the
/// bottom outwards in.
struct Block {
    int columns, rows;
};
/// Upright, the truck holds the middle, the stick the lower third and the hints the band above it.
constexpr Block upright{2, 4};
/// Held sideways, the left thumb steers in the lower left and the screen is low: one wide block holds all the slots.
constexpr Block sideways{5, 3};
/// On a desktop a row stands higher than the one below by a slot and its key's pill below it.
constexpr float rowPitch = 1.4f;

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
    const auto canvas = node->GetInParents<Canvas>();
    const Block block = canvas && canvas->Turned() ? sideways : upright;
    // On a desktop the slots stand in one row between the corner buttons, or in as few rows as will stand there, of
    // equal lengths, the first row lowest.
    const float between = laidOutIn / node->LocalScale().x - 2 * cornerRoom;
    const int fits = std::max(1, int((between - side) / pitch) + 1), rows = std::max(1, (count + fits - 1) / fits);
    const int perRow = std::max(1, (count + rows - 1) / rows);
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow, inRow = std::min(perRow, count - row * perRow);
        Vec3 place{pitch * (float(i % perRow) - float(inRow - 1) / 2), rowPitch * side * float(row), 0};
        if (PlatformManager::IsMobile()) {
            const bool right = i < block.columns * block.rows;
            const int cell = right ? i : i - block.columns * block.rows;
            const float x = outer - pitch * float(cell % block.columns);
            place = {right ? x : -x, pitch * float(cell / block.columns), 0};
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
