#pragma once

#include "engine/scene/component.h"

class RectTransform;

/// Whenever it is enabled, stretches the panel open and then pops its parts in one by one, on real time. Each ends at
/// the scale it was made with, which a phone's layout may have enlarged.
class PanelFadeIn : public Component {
public:
    std::vector<Ref<RectTransform>> transforms;
    std::vector<Ref<RectTransform>> ignoreTransforms;

    void OnCreate() override;
    void OnEnable() override { Run(Open()); }

private:
    Routine Open();
    Vec3 RestScale(Node& part) const;

    std::vector<std::pair<Ref<Node>, Vec3>> restScales;
};
