/*
 * Turns a press into a single pick: the ContainerChooseEffect added here also makes the card
 * refuse further presses, and the subclass applies the offer.
 */
#include "game/ui_round/choice/choice_card.h"

#include "engine/anim/animator.h"
#include "game/ui_round/choice/choice_panel.h"
#include "game/ui_round/choice/container_choose_effect.h"

COMPONENT(ChoiceCard, Component, FIELDS(front), OPERATIONS(ButtonClickDown, HideFront, ShowFront, AnimationOver));

void ChoiceCard::ButtonClickDown() {
    const auto panel = GetInParents<ChoicePanel>();
    if (!panel || panel->Closing() || Get<ContainerChooseEffect>()) return;
    // A card picked while it is still turning leaves face up.
    ShowFront();
    // The qualified call passes over a subclass's override.
    ChoiceCard::AnimationOver();
    node->Add<ContainerChooseEffect>();
    Pick();
    // If the pick left the panel open, the focus moves to the remaining cards.
    if (!panel->Closing()) panel->SubmitCards();
}

void ChoiceCard::AnimationOver() {
    if (const auto animator = Get<Animator>()) animator->SetEnabled(false);
}

void ChoiceCard::SetFront(bool shown) {
    for (const Ref<Node>& part : front) part->SetActive(shown);
}
