/*
 * Plays queued conversations as a column of speech bubbles over the paused game. Begin puts a
 * conversation in the queue, and OpenNext opens it once nothing else holds the game; from then on
 * a press of Fire1 calls Advance, which adds a line or, after the last one, calls DialogueOver.
 * The column then closes for a short while before its bubbles are destroyed and the conversation's
 * end event is fired. The flags dialoguing and closing keep two conversations from overlapping.
 */
#include "game/ui_round/dialogue/dialogue_canvas.h"

#include "engine/anim/tween.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/dialogue_content_so.h"
#include "game/core/flow/game_manager.h"
#include "game/core/localisation/localisation_system.h"
#include "game/core/platform/platform_manager.h"
#include "game/ui_round/dialogue/dialogue_events.h"
#include "game/ui_round/effects/effect_canvas.h"
#include "game/ui_round/hud/main_canvas.h"

COMPONENT(DialogueContainer, Component);
COMPONENT(DialogueCanvas, Component,
          FIELDS(girlDialogueContainerPrefab, manDialogueContainerPrefab, boyStudentDialogueContainerPrefab,
                 girlDialogueContainerPCPrefab, manDialogueContainerPCPrefab, dialoguesRoot, backdrop, dialogueList,
                 currentDialogueContentSO, dialogueIndex, dialoguing, dialogueContainerDistance),
          OPERATIONS(DialogueBegin, DialogueOver, LandingCompletedDialogueBegin, MonsterDeadWeaponDeliveryBegin,
                     OpenSceneFirstUpgradeBegin, OpenSceneSecondUpgradeBegin, OpenSceneThirdUpgradeBegin,
                     OpenSceneFirstWaveOver, OpenSceneSecondWaveOver, OpenSceneDigEnoughGold, SpaceSceneIntroduce,
                     MeteorShowerBeginDialogue, BoyStudentDialogue, RewardRelicChooseDialogue,
                     RewardMiningDeviceChooseDialogue, WeaponDelivery, RewardRelicChoose, RewardMiningDeviceChoose,
                     OpenSceneDidEnoughGoldDialogueOver));

namespace {

constexpr float scrollSeconds = 0.25f;
constexpr Color olderLineShade = Color::Hex(0xa8a4c0);

}  // namespace

// The bubble grows from nothing whenever it is enabled. The conversation has paused the game, so
// the tween runs on real time.
void DialogueContainer::OnEnable() {
    node->SetLocalScale(0);
    TweenScale(node, 1, 0.15f).RealTime();
}

void DialogueContainer::SetText(std::string text) { GetInChildren<Text>()->text = std::move(text); }

void DialogueCanvas::OnCreate() {
    instance = this;
    // OpenNext overwrites currentDialogueContentSO, so the authored conversation is kept aside
    // here.
    landing = currentDialogueContentSO;
    dialogueContainerDistance = PlatformManager::IsMobile() ? 500 : 260;
    // Mobile keeps the prefabs as authored. Elsewhere the girl and the man get their PC versions,
    // while the boy student has one prefab for both.
    if (PlatformManager::IsMobile()) return;
    girlDialogueContainerPrefab = girlDialogueContainerPCPrefab;
    manDialogueContainerPrefab = manDialogueContainerPCPrefab;
}

void DialogueCanvas::OnFrame() {
    // A held end event goes before the next conversation; if it pauses the game, OpenNext waits
    // for that pause to end.
    FireEndEvent();
    if (!dialoguing) return OpenNext();
    // The press that began the conversation does not also advance it.
    if (Input::Down(InputButton::Fire1) && Time::Now(Clock::Real) > openedAt) Advance();
}

Ref<DialogueContentSO> DialogueCanvas::GetDialogue(const std::string& dialogueName) {
    return Load<DialogueContentSO>("Dialogues/" + dialogueName);
}

void DialogueCanvas::Begin(Ref<DialogueContentSO> conversation) {
    waiting.push_back(conversation);
    OpenNext();
}

void DialogueCanvas::BeginSoon(Ref<DialogueContentSO> conversation) {
    After(1, [this, conversation] { Begin(conversation); });
}

// Called from Begin and again on frames without a conversation, so one that cannot open yet stays
// in the queue and is tried again.
void DialogueCanvas::OpenNext() {
    GameManager& game = *GameManager::instance;
    if (waiting.empty() || !Live() || dialoguing || closing || game.gamePausing || game.RunIsOver()) return;
    currentDialogueContentSO = waiting.front();
    waiting.erase(waiting.begin());
    openedAt = Time::Now(Clock::Real);
    dialogueIndex = 0;
    // MoveUp scrolled the root during the conversation before, so it has to return to its origin.
    dialoguesRoot->SetLocalPosition({});
    game.GamePause();
    ShowColumn(true);
    // Shows the first line without a press. A conversation without lines ends right here, and its
    // end event still follows.
    Advance();
}

void DialogueCanvas::ShowColumn(bool shown) {
    dialoguing = shown;
    dialoguesRoot->SetActive(shown);
    backdrop->SetActive(shown);
    if (const auto hud = MainCanvas::instance) {
        hud->SetActive(!shown);
        shown ? hud->HideBasePanelsRoot() : hud->ShowBasePanelsRoot();
    }
    if (const auto effects = EffectCanvas::instance) {
        shown ? effects->HideControllerSelectPanel() : effects->ShowControllerSelectPanel();
    }
}

void DialogueCanvas::Advance() {
    // Two lines take two presses: the first line came with the opening, the first press adds the
    // second, and the next press ends the conversation.
    if (dialogueIndex >= std::ssize(currentDialogueContentSO->dialogues)) return DialogueOver();
    // MoveUp has to come first, because it counts the bubbles already there and shades the last of
    // them as an older line.
    MoveUp();
    SpawnDialogue();
    ++dialogueIndex;
}

void DialogueCanvas::MoveUp() {
    TweenLocalMoveY(dialoguesRoot, dialogueContainerDistance * dialogueList.size(), scrollSeconds).RealTime();
    if (!dialogueList.empty()) TweenColor(dialogueList.back(), olderLineShade, scrollSeconds).RealTime();
}

void DialogueCanvas::SpawnDialogue() {
    using enum CharacterDialogue::Character;
    const CharacterDialogue& line = currentDialogueContentSO->dialogues[dialogueIndex];
    const Ref<Node> model = line.thisCharacter == Girl  ? girlDialogueContainerPrefab
                            : line.thisCharacter == Man ? manDialogueContainerPrefab
                                                        : boyStudentDialogueContainerPrefab;
    const auto bubble = dialogueList.emplace_back(Clone(model, model->Parent()));
    bubble->SetActive(true);
    // The list already holds the new bubble. At a distance of 260 the third one is placed at -780
    // while MoveUp scrolls the root to 520, so it comes to rest at -260, as the first two did.
    bubble->SetLocalPosition({0, -dialogueContainerDistance * dialogueList.size(), 0});
    bubble->Get<DialogueContainer>()->SetText(LocalisationSystem::Pick(line.dialogueString, line.dialogueStringCH));
    AudioManager::instance->PlayClip(line.thisCharacter == Man ? "Audio/Bubble/bubble_man" : "Audio/Bubble/bubble_girl",
                                     0.3f);
}

void DialogueCanvas::DialogueOver() {
    if (!dialoguing) return;
    GameManager::instance->GameUnPause();
    ShowColumn(false);
    // Keeps OpenNext from starting a conversation whose bubbles ClearDialogues would then destroy.
    closing = true;
    After(scrollSeconds, [this, event = currentDialogueContentSO->dialogueOverEventString] {
        // Clearing also lifts closing, so an event that begins another conversation is not held up
        // by this one.
        ClearDialogues();
        endEvent = event;
        FireEndEvent();
    });
}

void DialogueCanvas::FireEndEvent() {
    // A pause that came as the conversation closed (the menu key, say) holds what follows it: a choice opened then
    // would fall under the hidden interface.
    const GameManager& game = *GameManager::instance;
    if (!endEvent || game.gamePausing) return;
    // The event is taken out before it fires, so that it cannot fire again on a later frame or
    // from within its own handling.
    const std::string event = std::move(*endEvent);
    endEvent.reset();
    // Once the run is over the event is dropped, not kept for later.
    if (!game.RunIsOver()) FireDialogueEvent(*this, event);
}

void DialogueCanvas::ClearDialogues() {
    // The list is emptied along with the bubbles, since MoveUp and SpawnDialogue place the next
    // conversation by its size.
    for (const Ref<Node>& bubble : std::exchange(dialogueList, {})) bubble->Destroy();
    closing = false;
}
