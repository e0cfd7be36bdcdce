#pragma once

#include "engine/audio/spectrum.h"
#include "engine/scene/component.h"

class AudioSource;
class SpriteRenderer;
class WorldText;

/// Velun, who sings in her hidden room and offers the robot her blessing: Space to hear her, then Y or N. Whatever
/// the answer, the encounter ends for good and is written to the save.
class Velun : public Component {
public:
    bool showInteraction = false;  ///< The robot has come near.
    bool showBless = false;        ///< The offer is shown.
    bool interectionOver = false;
    Ref<Node> interactionText, blessTitleText, buttonsText;
    Ref<WorldText> resultText;
    Ref<AudioSource> audioSource;
    SpectrumWindow fftWinfow = SpectrumWindow::Blackman;
    std::vector<float> fs;
    Ref<SpriteRenderer> velunImage;

    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    /// Space, or a tap on the prompt: she offers her blessing, once the robot has come near.
    void Listen();
    void ShowBless();
    void AcceptBless();
    void RejectBless();
    void InteractionOver();
};

/// A student lost in the time crack, glad of someone to talk to; Space begins the conversation, once.
class BoyStudent : public Component {
public:
    Ref<Node> interactionText;
    bool showIntereationText = false;
    bool talking = false;

    void OnStart() override { interactionText->SetActive(false); }
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    /// Space, or a tap on the prompt: he begins, if the robot has come near and he has not talked yet.
    void Talk();
    void BeginTalk();
};

/// A touch screen has no Space, Y or N: the prompt over a character, and Velun's two answers, take a tap instead.
class CharacterTap : public Component {
public:
    enum class Answer { Listen, Accept, Refuse };
    Answer answer = Answer::Listen;

    void OnPointerDown(const PointerEvent&) override;
};
