/*
 * Runs two one-time meetings, in which the robot's touch unlocks a prompt and a key or a tap
 * answers it. Velun goes from prompt to choice to result, with showInteraction, showBless and
 * interectionOver marking the stages. BoyStudent has a single step that opens a dialogue.
 * CharacterTap leads pointer presses into the same methods as the keys, and both meetings end in
 * RememberMeeting, which writes them to the save.
 */
#include "game/progression/world_objects/story_characters.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/localisation/localisation_system.h"
#include "game/core/save/data_persistence_manager.h"
#include "game/mining/robot/miner_robot.h"
#include "game/ui_round/dialogue/dialogue_canvas.h"

COMPONENT(Velun, Component,
          FIELDS(showInteraction, showBless, interectionOver, interactionText, blessTitleText, buttonsText, resultText,
                 audioSource, fftWinfow, fs, velunImage),
          OPERATIONS(ShowBless, AcceptBless, RejectBless));
COMPONENT(BoyStudent, Component, FIELDS(interactionText, showIntereationText, talking), OPERATIONS(BeginTalk));
COMPONENT(CharacterTap, Component, FIELDS(answer));

namespace {

constexpr int spectrumBands = 64;

/// Marks the meeting in the save at once, so that a later run cannot read the slot without it.
void RememberMeeting(std::string_view key) {
    const auto save = DataPersistenceManager::instance;
    // Without a persistence manager the meeting goes on but is not recorded.
    if (!save) return;
    save->gameData.playerPrefsList.Remove(key);
    save->gameData.playerPrefsList.Set(key, 1);
    DataPersistenceManager::SaveSlot();
}

bool IsRobot(Collider& other) { return static_cast<bool>(other.Get<MinerRobot>()); }

void Show(Ref<Node> part, bool shown) {
    if (part) part->SetActive(shown);
}

}  // namespace

void Velun::OnStart() {
    // GetSpectrum and the search for the maximum in OnFrame need a filled vector, so it gets its
    // size before the first frame.
    fs.assign(spectrumBands, 0);
    Show(interactionText, false);
    Show(blessTitleText, false);
    Show(buttonsText, false);
    Show(resultText->node, false);
}

void Velun::OnFrame() {
    audioSource->GetSpectrum(fs, fftWinfow);
    const float loudest = *std::ranges::max_element(fs);
    // The picture pulses with the sound, even after the meeting is over: a loudest band of 0.5
    // gives a scale of 1.05.
    velunImage->node->SetLocalScale(1 + 0.1f * loudest);
    if (interectionOver) return;
    // Comes before the showBless test, so the choice opened by this key can be answered from the
    // same frame on.
    if (Input::Down(Key::Space)) Listen();
    if (!showBless) return;
    if (Input::Down(Key::Y)) {
        AcceptBless();
    } else if (Input::Down(Key::N)) {
        RejectBless();
    }
}

void Velun::OnTriggerEnter(Collider& other) {
    if (!IsRobot(other) || interectionOver) return;
    showInteraction = true;
    // Coming back while the choice is open must not bring the prompt up over it.
    Show(interactionText, !showBless);
}

void Velun::Listen() {
    if (showInteraction && !interectionOver) ShowBless();
}

void Velun::ShowBless() {
    Show(interactionText, false);
    Show(blessTitleText, true);
    Show(buttonsText, true);
    showBless = true;
}

// Does not check the stage itself; OnFrame and CharacterTap call it only while the choice is open
// and unanswered. The same holds for RejectBless.
void Velun::AcceptBless() {
    resultText->text = LocalisationSystem::Pick("you got bless", "你获得了祝福");
    AudioManager::instance->PlayClip("Audio/Velun/blessed");
    InteractionOver();
}

void Velun::RejectBless() {
    resultText->text = LocalisationSystem::Pick("you reject bless", "你拒绝了祝福");
    AudioManager::instance->PlayClip("Audio/Velun/declined");
    InteractionOver();
}

// Both answers end here, so the key is saved after a refusal too.
void Velun::InteractionOver() {
    Show(blessTitleText, false);
    Show(buttonsText, false);
    Show(resultText->node, true);
    interectionOver = true;
    RememberMeeting("gotVelunBless");
}

void BoyStudent::OnFrame() {
    if (Input::Down(Key::Space)) Talk();
}

void BoyStudent::Talk() {
    // Needs an earlier touch by the robot. talking is not reset in this class, so the dialogue
    // opens once.
    if (talking || !showIntereationText) return;
    talking = true;
    interactionText->SetActive(false);
    BeginTalk();
}

void BoyStudent::OnTriggerEnter(Collider& other) {
    if (talking || !IsRobot(other)) return;
    interactionText->SetActive(true);
    showIntereationText = true;
}

void BoyStudent::BeginTalk() {
    DialogueCanvas::instance->BoyStudentDialogue();
    RememberMeeting("talkedWithBoyStudent");
}

void CharacterTap::OnPointerDown(const PointerEvent&) {
    // The student has only one thing to say, so answer is ignored and Talk does the checking.
    if (const auto pip = GetInParents<BoyStudent>()) {
        pip->Talk();
        return;
    }
    const auto velun = GetInParents<Velun>();
    if (!velun || velun->interectionOver) return;
    if (answer == Answer::Listen) {
        velun->Listen();
    } else if (velun->showBless && answer == Answer::Accept) {
        // Accept and reject count only once the choice is open; a tap before that does nothing.
        velun->AcceptBless();
    } else if (velun->showBless) {
        velun->RejectBless();
    }
}
