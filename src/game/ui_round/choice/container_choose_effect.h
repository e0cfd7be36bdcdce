#pragma once

#include "engine/scene/component.h"

/// Added to the card just picked: lifts it off its closing panel, puts it out of reach, and grows and fades it.
/// The card is gone a real second later, or as soon as it is hidden.
class ContainerChooseEffect : public Component {
public:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { node->Destroy(); }
};
