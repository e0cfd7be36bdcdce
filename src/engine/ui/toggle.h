#pragma once

#include "engine/ui/button.h"

/// A button that is on or off. Setting `isOn` shows the state and calls nothing.
class Toggle : public Button {
public:
    bool isOn = false;
    Ref<Node> onMark;  ///< Active while it is on.
    Action onChange;   ///< Given the new state when the player changes it.

    void Arrange() override;

private:
    void Click() override;
};
