#pragma once

// Answering whatever holds the game: conversations, cards to choose, chests, and the end of a run.

class Driver;

/// Counts the looks at a game that stays held, its clock standing, and answers it; throws after too many in a row.
class HeldAnswers {
public:
    /// True, after answering, while the game is held; false, and the count starts again, once it goes on.
    bool Answer(Driver& driver, bool held);

private:
    int looks = 0;
};
/// Goes through the summary and its cards to the station. Throws if it cannot get there.
void LeaveSummary(Driver& driver);
