/*
 * Pops up a hint card, waits for a key, and passes on to the next hint of a chain. The card grows
 * from nothing when created, and OnFrame then polls the input. The ways out share FadeOut, which
 * takes effect once and reads the next hint's name and the frame, so both must be set before it
 * runs.
 */
#include "game/ui_round/tutorial/tip_container.h"

#include "engine/anim/tween.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui_round/effects/effect_canvas.h"
#include "game/ui_round/tutorial/tips_data_manager.h"

COMPONENT(TipContainer, Component, FIELDS(thisSkipType, targetNextTipFunctionName, heightLightPanelBox),
          OPERATIONS(FadeOut, CloseButtonClick, FadeIn));

namespace {

constexpr float popSeconds = 0.15f, shrinkSeconds = 0.25f, highlightSeconds = 0.5f;

bool SkipKeyWentDown(TipContainer::SkipType type) {
    using enum TipContainer::SkipType;
    if (type == SpaceKeyDown) return Input::Down(Key::Space);
    if (type == WASDKeyDown)
        return Input::Down(Key::W) || Input::Down(Key::A) || Input::Down(Key::S) || Input::Down(Key::D);
    // With None no key counts, and the card waits for Fire1 or a direct call.
    return false;
}

}  // namespace

void TipContainer::OnCreate() {
    node->SetLocalScale(0);
    FadeIn();
}

void TipContainer::OnFrame() {
    if (SkipKeyWentDown(thisSkipType) || Input::Down(InputButton::Fire1)) FadeOut();
}

void TipContainer::FadeIn() { TweenScale(node, 1, popSeconds); }

void TipContainer::ShowText(const std::string& text) { GetInChildren<Text>()->text = text; }

void TipContainer::FadeOut() {
    // The card still polls input while it shrinks, and a second press would ask for the next hint
    // twice.
    if (std::exchange(fadingOut, true)) return;
    TweenScale(node, 0, shrinkSeconds).RealTime();
    node->DestroyAfter(shrinkSeconds);
    if (const auto canvas = EffectCanvas::instance) canvas->TipContainerFadeOut(this);
    // The name is sent as a message to the manager's node, so it must match one of its operations,
    // such as "ShowDigMoveKeys". The canvas has heard of this card's end by then, as the next card
    // comes through it too.
    if (!targetNextTipFunctionName.empty() && TipsDataManager::instance)
        TipsDataManager::instance->node->Send(targetNextTipFunctionName);
    if (heightLightPanelBox) {
        TweenFade(heightLightPanelBox, 0, highlightSeconds);
        heightLightPanelBox->node->DestroyAfter(highlightSeconds);
    }
}
