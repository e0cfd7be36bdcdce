#pragma once

#include "engine/scene/component.h"

class RectTransform;

/// Whenever it is enabled, stretches the panel open and then pops its parts in one by one, on real time.
class PanelFadeIn : public Component {
public:
    std::vector<Ref<RectTransform>> transforms;
    std::vector<Ref<RectTransform>> ignoreTransforms;

    void OnEnable() override { Run(Open()); }

private:
    Routine Open();
};
