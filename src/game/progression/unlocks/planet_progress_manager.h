#pragma once

#include "engine/scene/component.h"
#include "game/core/save/data_persistence.h"

/// The best wave reached on each planet. Kept across scenes.
class PlanetProgressManager : public Component, public IDataPersistence {
public:
    static inline Ref<PlanetProgressManager> instance;

    int firstPlanetProgress = 0;
    int secondPlanetProgress = 0;
    int thirdPlanetProgress = 0;
    int fourthPlanetProgress = 0;
    int fifthPlanetProgress = 0;

    void OnCreate() override;
    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;

    /// Raises the record of the planet being played; does nothing outside a run.
    void UpdateNewPlanetProgress(int waveReached);
    /// The record of a level index; 0 for a level that keeps none.
    int ProgressOf(int levelIndex) const;
    float progressTotal() const;
    void ResetData() { LoadData({}); }
};
