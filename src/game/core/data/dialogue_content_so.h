#pragma once

#include "engine/assets/resources.h"

/// One line of a dialogue.
struct CharacterDialogue {
    enum class Character { Girl, Man, BoyStudent };

    Character thisCharacter = Character::Girl;
    std::string dialogueString;
    std::string dialogueStringCH;
};

/// A dialogue, in "Dialogues".
class DialogueContentSO : public Resource {
public:
    std::vector<CharacterDialogue> dialogues;
    std::string dialogueOverEventString;  ///< Names what happens when it ends.
};
