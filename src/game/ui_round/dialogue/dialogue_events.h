#pragma once

#include <string_view>

/// Does what follows a conversation with that `dialogueOverEventString`; an unknown one has no sequel.
void FireDialogueEvent(std::string_view event);
