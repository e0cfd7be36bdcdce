#pragma once

#include "game/ui_round/panels/container_base.h"

class Image;
class ScrollDataSO;

/// One kind of scroll. A press uses one up.
class ScrollContainer : public ContainerBase {
public:
    Ref<ScrollDataSO> scrollDataSO;
    int scrollCount = 0;
    Ref<Image> scrollCountTextImage;
    Ref<Image> scrollIconImage;

    void PointDown() override;
    void RenderContainer();
};

/// The column of the scrolls carried.
class ScrollPanel : public Component {
public:
    static inline Ref<ScrollPanel> instance;

    Ref<ScrollContainer> containerPrefab;
    std::vector<Ref<ScrollContainer>> containerList;

    void OnCreate() override { instance = this; }
    void OnStart() override { CheckAllContainers(); }

    /// Adds, updates or removes that kind's button. CheckAllContainers then tidies the column.
    void RenderScroll(const std::string& scrollName, int scrollCount);
    void CheckAllContainers();
    void SortContainers();
    static Ref<ScrollDataSO> getScrollDataSOByString(std::string_view scrollName);
};
