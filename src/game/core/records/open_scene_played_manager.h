#pragma once

#include "engine/scene/component.h"
#include "game/core/save/data_persistence.h"

/// Remembers whether this slot's player has been through the tutorial. Kept across scenes.
class OpenScenePlayedManager : public Component, public IDataPersistence {
public:
    static inline Ref<OpenScenePlayedManager> instance;

    bool openScenePlayed = false;

    void OnCreate() override;
    void LoadData(const GameData& data) override { openScenePlayed = data.openScenePlayed; }
    void SaveData(GameData& data) override { data.openScenePlayed = openScenePlayed; }

    /// The hub's introduction has been shown, which ends the tutorial.
    void ShowOpenScenePlayedEventText() { openScenePlayed = true; }
    void ResetData() { openScenePlayed = false; }
};
