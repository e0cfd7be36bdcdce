/*
 * Carries the chest from the press to the deal: the button is locked, the animation plays with its
 * sounds, and the parent panel is asked for its cards.
 */
#include "game/ui_round/choice/treasure_box_ui.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "game/core/audio/audio_manager.h"
#include "game/ui_round/choice/choice_panel.h"

COMPONENT(TreasureBoxUI, Component, FIELDS(readyAudioSource), OPERATIONS(Open, BoxOpenReady, BoxOpen));

void TreasureBoxUI::Open() {
    Get<Button>()->SetEnabled(false);
    Get<Animator>()->Play("open");
}

void TreasureBoxUI::BoxOpenReady() {
    readyAudioSource = AudioManager::instance->PlayClipAudioSource(Load<AudioClip>("Audio/OpenBox/openBoxA"), 1);
}

void TreasureBoxUI::BoxOpen() {
    // The source was kept so that the first sound can be cut off here.
    if (readyAudioSource) readyAudioSource->Stop();
    AudioManager::instance->PlayClip("Audio/OpenBox/openBoxC");
    // A panel that closed in the meantime deals nothing.
    if (const auto panel = node->Parent()->Get<ChoicePanel>(); panel && !panel->Closing()) panel->SpawnContainers();
}
