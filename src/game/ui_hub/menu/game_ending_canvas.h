#pragma once

#include "engine/scene/component.h"

/// The closing screens. A click turns from the title to the thanks, and another returns to the hub.
class GameEndingCanvas : public Component {
public:
    int index = 0;
    Ref<Node> titleTextPanel, thanksTextPanel;

    void OnStart() override { ShowPanel(); }
    void OnFrame() override;

    void ShowPanel();
};
