/*
 * Deals mining devices as cards and unlocks the one that is picked. Offer chooses the devices, the
 * base class lines up and reveals their cards, and a card's Pick comes back to the panel through
 * ChooseDeviceChooseContainer. Picking and plain closing both end in CloseButtonClick, which
 * reports the end to GameManager. An empty offer still gets the panel's buttons handed over,
 * because the reveal does that even without cards.
 */
#include "game/ui_round/choice/devices_choose_panel.h"

#include "engine/anim/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/device_data_so.h"
#include "game/core/flow/game_manager.h"
#include "game/core/localisation/localisation_system.h"
#include "game/mining/devices/devices_manager.h"
#include "game/progression/unlocks/relic_unlock_manager.h"
#include "game/ui_hub/focus/controller_interactive_button.h"

COMPONENT(DeviceChooseContainer, ChoiceCard,
          FIELDS(currentDeviceDataSO, deviceIconImage, deviceNameText, deviceDescriptionText), OPERATIONS(ShowData));
COMPONENT(DevicesChoosePanel, ChoicePanel,
          FIELDS(thisDevicesChoosePanelType, containerPrefab, containerList, containersCount, gapDistance, verticalSort,
                 treasureBoxImage, customDevicesNameList, isRewardMiningDevice),
          OPERATIONS(OpenFast, RefreshButtonClick, CloseButtonClick));

void DeviceChooseContainer::OnPointerEnter(const PointerEvent&) { TweenScale(node, 1.1f, 0.1f).RealTime(); }

void DeviceChooseContainer::OnPointerExit(const PointerEvent&) { TweenScale(node, 1, 0.1f).RealTime(); }

void DeviceChooseContainer::ShowData() {
    const DeviceDataSO& device = *currentDeviceDataSO;
    deviceIconImage->sprite = device.deviceIcon;
    deviceNameText->text = LocalisationSystem::Pick(device.deviceName, device.deviceNameCH);
    deviceDescriptionText->text = LocalisationSystem::Pick(device.deviceDescription, device.deviceDescriptionCH);
}

void DeviceChooseContainer::Pick() {
    AudioManager::instance->PlayClip("Audio/Pickup/relic");
    // The panel is looked up among the parents, so this has to run before
    // ContainerChooseEffect::OnStart lifts the card out of the panel.
    GetInParents<DevicesChoosePanel>()->ChooseDeviceChooseContainer(*this);
}

void DevicesChoosePanel::OpenFast() {
    // The chest must be set here, whereas PutAwayChest also accepts a panel without one.
    treasureBoxImage->SetActive(false);
    SpawnContainers();
}

std::vector<Ref<DeviceDataSO>> DevicesChoosePanel::Offer() {
    std::vector<Ref<DeviceDataSO>> eligible;
    for (auto device : LoadAll<DeviceDataSO>("DeviceDatas")) {
        const bool gained =
            DevicesManager::instance && DevicesManager::instance->GetUnlockedValueByString(device->deviceName);
        if (!gained && !RelicUnlockManager::instance->deviceLocked(device->deviceName)) eligible.push_back(device);
    }
    // Keeps the draw below from running past an emptied pool: with a count of 3 and 2 eligible
    // devices, it draws 2. The lowered count stays for later deals.
    containersCount = std::min(containersCount, int(std::ssize(eligible)));

    std::vector<Ref<DeviceDataSO>> offer;
    if (thisDevicesChoosePanelType == DevicesChoosePanelType::custom) {
        // The offer follows the order of the names in the list; a name without an eligible device
        // adds nothing.
        for (const std::string& name : customDevicesNameList) {
            for (auto device : eligible) {
                if (Contains(name, device->deviceName)) offer.push_back(device);
            }
        }
        containersCount = int(std::ssize(offer));
    } else {
        for (int i = 0; i < containersCount; ++i) {
            const auto drawn = eligible.begin() + Random::Int(0, int(std::ssize(eligible)));
            offer.push_back(*drawn);
            // Taking the drawn device out of the pool keeps it from being offered twice.
            eligible.erase(drawn);
        }
    }
    return offer;
}

void DevicesChoosePanel::SpawnContainers() {
    PutAwayChest(treasureBoxImage, 0.5f);
    Deal(containerList, containerPrefab, Offer(), [](DeviceChooseContainer& card, Ref<DeviceDataSO> device) {
        // ShowData dereferences the device, so it has to be set first.
        card.currentDeviceDataSO = device;
        card.ShowData();
    });
    LineUp(gapDistance, verticalSort);
    Reveal();
}

void DevicesChoosePanel::RefreshButtonClick() {
    if (Closing()) return;
    SpawnContainers();
    SubmitButtons();
}

void DevicesChoosePanel::ChooseDeviceChooseContainer(DeviceChooseContainer& container) {
    if (Closing()) return;
    if (DevicesManager::instance)
        DevicesManager::instance->UnlockedNewDevice(container.currentDeviceDataSO->deviceName);
    for (Ref<DeviceChooseContainer> card : containerList) {
        if (const auto marker = card ? card->Get<ControllerInteractiveButton>() : nullptr) marker->SetEnabled(false);
    }
    CloseButtonClick();
}

void DevicesChoosePanel::CloseButtonClick() {
    // Close returns true once, so a second press does not report the end again.
    if (!Close(0.25f, 0.5f)) return;
    GameManager::instance->DeviceChooseEnd();
    // WeaponChoosePanel::ChooseOver also reads this list, and starts no device conversation once
    // it is empty.
    RelicUnlockManager::instance->thisRoundMiningDeviceList.clear();
}
