#pragma once

// Answering whatever holds the game: conversations, cards to choose, chests, and the end of a run.

class Driver;

/// Lets go of the stick and presses Return, which goes on talking or takes the card in focus.
void AnswerHeld(Driver& driver);
/// Goes through the summary and its cards to the station. Throws if it cannot get there.
void LeaveSummary(Driver& driver);
