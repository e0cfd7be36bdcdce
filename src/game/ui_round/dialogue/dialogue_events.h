#pragma once

#include <string_view>

class DialogueCanvas;

/// Does what follows a conversation with that `dialogueOverEventString`; an unknown one has no sequel.
void FireDialogueEvent(DialogueCanvas& canvas, std::string_view event);
