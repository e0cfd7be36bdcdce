#pragma once

#include "engine/scene/component.h"

/// Gives the controller's buttons their meaning during a run.
class ControllerManager : public Component {
public:
    bool hideMouse = false;

    void OnStart() override;
    void OnFrame() override;
};
