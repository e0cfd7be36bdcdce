/*
 * Keeps a column of scroll buttons, one for each kind carried, and passes a press on to the scroll
 * manager. RenderScroll changes a single button and leaves the layout alone, so CheckAllContainers
 * has to follow it to fit the background and centre the column again.
 */
#include "game/ui_round/relics/scroll_panel.h"

#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/data/scroll_data_so.h"
#include "game/core/levels/run_holders.h"

COMPONENT(ScrollContainer, ContainerBase, FIELDS(scrollDataSO, scrollCount, scrollCountTextImage, scrollIconImage));
COMPONENT(ScrollPanel, Component, FIELDS(containerPrefab, containerList));

namespace {
constexpr float spacing = 200;
}

void ScrollContainer::PointDown() { ScrollDataManager::instance->UseScroll(scrollDataSO->scrollName); }

void ScrollContainer::RenderContainer() {
    scrollIconImage->sprite = scrollDataSO->scrollIcon;
    scrollCountTextImage->SetActive(scrollCount != 0);
    scrollCountTextImage->GetInChildren<Text>(Inactive::Include)->text = std::to_string(scrollCount);
}

void ScrollPanel::RenderScroll(const std::string& scrollName, int scrollCount) {
    const auto scroll = getScrollDataSOByString(scrollName);
    auto shown = std::ranges::find(containerList, scroll, [](auto button) { return button->scrollDataSO; });
    if (shown == containerList.end()) {
        if (!scroll || scrollCount <= 0) return;
        // Inserting at the end yields the place of the new button, so `shown` is valid below
        // whether the button was found or made.
        shown = containerList.insert(shown, Clone(containerPrefab, Ref<Node>(node)));
    }
    ScrollContainer& button = **shown;
    button.scrollDataSO = scroll;
    button.scrollCount = scrollCount;
    button.SetActive(true);
    button.RenderContainer();
    if (scrollCount != 0) return;
    // `button` is reached through the list entry, so the entry is erased last.
    button.node->Destroy();
    containerList.erase(shown);
}

void ScrollPanel::CheckAllContainers() {
    Image& back = *Get<Image>();
    back.SetEnabled(!containerList.empty());
    back.Rect().SetSize({spacing, spacing * containerList.size()});
    SortContainers();
}

void ScrollPanel::SortContainers() {
    // Offsets are taken from the middle of the column: three buttons stand at 200, 0 and -200, two
    // at 100 and -100, with the first on top.
    const float middle = (std::ssize(containerList) - 1) / 2.f;
    for (int i = 0; i < std::ssize(containerList); ++i) {
        containerList[i]->node->SetLocalPosition(Axis::up * (spacing * (middle - i)));
    }
}

Ref<ScrollDataSO> ScrollPanel::getScrollDataSOByString(std::string_view scrollName) {
    for (auto scroll : LoadAll<ScrollDataSO>("ScrollDataSO")) {
        if (scroll->scrollName == scrollName) return scroll;
    }
    return nullptr;
}
