#pragma once

#include "engine/scene/component.h"

class Image;
class RelicDataSO;

/// One icon of the relic bar. Hovering describes the relic with its present values.
class RelicDisplayContainer : public Component {
public:
    std::string relicName;  ///< The counter it shows: the relic's key and "Count".
    int relicCount = 0;
    Ref<Image> relicIconImage;
    Ref<Image> countContainer;
    Ref<RelicDataSO> currentRelicDataSO;

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    /// With the developers' switch `relicTest`, a press adds a copy and a right click takes one away.
    void OnPointerDown(const PointerEvent&) override;

    void Refresh();
    void ContainerShake() { Shake(1.05f, 20); }
    void ContainerShakeFast() { Shake(0.25f, 90); }

private:
    void Shake(float seconds, float scaleRandomness);
    std::string Description() const;
};

/// The bar of the relics that the run holds. Its icons are named by their counters, such as "anchorCount".
class RelicDisplayPanel : public Component {
public:
    static inline Ref<RelicDisplayPanel> instance;

    Ref<RelicDisplayContainer> containerPrefab;
    std::vector<Ref<RelicDisplayContainer>> containerList;  ///< Oldest first.
    Ref<Image> bgImage;                                     ///< Grows with the icons.
    float gapDistance = 60;
    int iconsPerRow = 10;

    void OnCreate() override;

    /// A count of 0 removes the icon, and leaves a gap until the next is added.
    void DisplaySingleRelic(const std::string& relicName, int count);
    void RefreshContainerPos();
    /// In screen pixels; the origin if there is no such icon.
    Vec3 GetRelicContainerPos(std::string_view relicName) const;
    void RelicContainerShake(std::string_view relicName);
    void RelicContainerShakeFast(std::string_view relicName);

private:
    Ref<RelicDisplayContainer> Icon(std::string_view relicName) const;
};
