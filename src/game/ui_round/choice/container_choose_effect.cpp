#include "game/ui_round/choice/container_choose_effect.h"

#include "engine/anim/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/ui_hub/focus/controller_interactive_button.h"
#include "game/ui_round/choice/choice_card.h"

COMPONENT(ContainerChooseEffect, Component);

namespace {
constexpr float lifetime = 1;
}

void ContainerChooseEffect::OnEnable() {
    After(
        lifetime, [this] { node->Destroy(); }, Clock::Real);
}

void ContainerChooseEffect::OnStart() {
    // Out of the panel, onto the canvas that it stands on: the HUD's, or on a phone the choices' own.
    node->SetParent(GetInParents<Canvas>()->node);
    if (const auto card = Get<ChoiceCard>()) card->SetEnabled(false);
    if (const auto marker = Get<ControllerInteractiveButton>()) marker->SetEnabled(false);

    for (const auto& part : node->GetAllInChildren<Graphic>()) {
        part->catchesPointer = false;
        TweenFade(part, 0, 1.5f);
    }
    TweenScale(node, 1.5f, lifetime).RealTime();
    TweenColor(Get<Image>(), Color::clear, lifetime).RealTime();
}
