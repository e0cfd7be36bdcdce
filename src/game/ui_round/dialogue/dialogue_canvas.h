#pragma once

#include <optional>

#include "engine/scene/component.h"

class DialogueContentSO;

/// A speech bubble; it pops in when it is enabled.
class DialogueContainer : public Component {
public:
    void OnEnable() override;
    void SetText(std::string text);
};

/// Shows conversations as a column of bubbles over the paused game, a line for each press of "Fire1", and then fires
/// their end events. One that is begun during another, during any other pause or while the canvas is hidden, waits its
/// turn; none begins once the run is over.
class DialogueCanvas : public Component {
public:
    static inline Ref<DialogueCanvas> instance;

    Ref<Node> girlDialogueContainerPrefab;
    Ref<Node> manDialogueContainerPrefab;
    Ref<Node> boyStudentDialogueContainerPrefab;
    Ref<Node> girlDialogueContainerPCPrefab;
    Ref<Node> manDialogueContainerPCPrefab;
    Ref<Node> dialoguesRoot;
    Ref<Node> backdrop;  ///< What lies still behind the column.
    std::vector<Ref<Node>> dialogueList;
    Ref<DialogueContentSO> currentDialogueContentSO;  ///< Authored as the landing conversation.
    int dialogueIndex = 0;                            ///< The next line.
    bool dialoguing = false;
    float dialogueContainerDistance = 300;

    void OnCreate() override;
    void OnFrame() override;

    /// Begins the current conversation.
    void DialogueBegin() { Begin(currentDialogueContentSO); }
    void LandingCompletedDialogueBegin() { Begin(landing); }
    void MonsterDeadWeaponDeliveryBegin() { Begin(GetDialogue("monsterDeadWeaponDeliveryDialogue")); }
    void OpenSceneFirstUpgradeBegin() { Begin(GetDialogue("openSceneFirstUpgrade")); }
    void OpenSceneSecondUpgradeBegin() { Begin(GetDialogue("openSceneSecondUpgrade")); }
    void OpenSceneThirdUpgradeBegin() { Begin(GetDialogue("openSceneThirdUpgrade")); }
    void OpenSceneFirstWaveOver() { Begin(GetDialogue("openSceneFirstWaveOver")); }
    void OpenSceneSecondWaveOver() { Begin(GetDialogue("openSceneSecondWaveOver")); }
    void OpenSceneDigEnoughGold() { Begin(GetDialogue("openSceneDigEnoughGold")); }
    void SpaceSceneIntroduce() { Begin(GetDialogue("spaceSceneIntroduce")); }
    void MeteorShowerBeginDialogue() { Begin(GetDialogue("meteorShowerBegin")); }
    void BoyStudentDialogue() { Begin(GetDialogue("boyStudent")); }
    /// These two begin a second later.
    void RewardRelicChooseDialogue() { BeginSoon(GetDialogue("rewardRelicChoose")); }
    void RewardMiningDeviceChooseDialogue() { BeginSoon(GetDialogue("rewardMiningDeviceChoose")); }

    /// Closes the conversation at whatever line it has reached.
    void DialogueOver();

    /// What follows a conversation, by its end event.
    void WeaponDelivery();
    void RewardRelicChoose();
    void RewardMiningDeviceChoose();
    void OpenSceneDidEnoughGoldDialogueOver();

private:
    static Ref<DialogueContentSO> GetDialogue(const std::string& dialogueName);
    void Begin(Ref<DialogueContentSO> conversation);
    void BeginSoon(Ref<DialogueContentSO> conversation);
    void OpenNext();
    void ShowColumn(bool shown);
    void Advance();
    void SpawnDialogue();
    void MoveUp();
    void ClearDialogues();
    /// Fires the held end event, once the game runs.
    void FireEndEvent();

    Ref<DialogueContentSO> landing;
    std::vector<Ref<DialogueContentSO>> waiting;
    /// The end event of the conversation just closed, held while the game is paused.
    std::optional<std::string> endEvent;
    bool closing = false;
    double openedAt = 0;
};
