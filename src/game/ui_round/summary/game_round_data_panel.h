#pragma once

#include "engine/scene/component.h"

class Text;
struct RoundData;

/// One run in the history.
class RoundDataContainer : public Component {
public:
    Ref<Text> roundIndexText, diamondGotText, diamondLostText, waveReachedText, monsterKilledText, roundLastTimeText;

    void ShowData(const RoundData& roundData);
};

/// The hub's list of finished runs, oldest first.
class GameRoundDataPanel : public Component {
public:
    std::vector<Ref<RoundDataContainer>> containerList;
    Ref<RoundDataContainer> containerPrefab;  ///< Inactive, in the content of a ScrollView.
    bool sortVertical = true;
    Ref<Node> emptyNote;

    void OnStart() override { ShowAllGameRoundData(); }

    void ShowAllGameRoundData();
};
