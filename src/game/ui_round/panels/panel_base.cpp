/*
 * Passes the root node of a panel's buttons to the shared controller selection, which must already
 * exist.
 */
#include "game/ui_round/panels/panel_base.h"

#include "game/ui_hub/focus/controller_select_panel.h"

COMPONENT(PanelBase, Component, OVERLOAD(SubmitButtons));

void PanelBase::SubmitButtons(Ref<Node> panelRoot) { ControllerSelectPanel::instance->GetNewButtonList(panelRoot); }
