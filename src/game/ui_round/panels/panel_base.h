#pragma once

#include "engine/scene/component.h"

/// A modal panel. It hands its buttons to the focus navigation when it opens or rebuilds them, and takes them back
/// with ControllerSelectPanel::ClearButtons before it closes.
class PanelBase : public Component {
public:
    void SubmitButtons() { SubmitButtons(node); }
    void SubmitButtons(Ref<Node> panelRoot);
};
