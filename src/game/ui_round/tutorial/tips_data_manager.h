#pragma once

#include "engine/scene/component.h"
#include "game/core/save/data_persistence.h"

class TipContainer;
class TipDataSO;

/// Decides which one-time hints are due and shows them at the bottom of the screen. Each kind has a counter in the
/// save slot, so it is shown once per slot; the texts come from "TipContent", for this platform and language.
/// Kept across scenes.
class TipsDataManager : public Component, public IDataPersistence {
public:
    static inline Ref<TipsDataManager> instance;

    // The counters: how often each hint has been shown. Their names are the save's keys.
    int skipLandTime = 0;
    int backToTruckTime = 0;
    int landCompletedTime = 0;  ///< No hint: the first weapon has been chosen, which lets "backToTruck" come.
    int truckMoveTime = 0;
    int shipLunchTime = 0;
    int skipAnimationInSpaceTime = 0;  ///< No hint: counts the starts of the landing cut-scene.
    int bluePrintPanelDescriptionTime = 0;
    int upgradePanelDescriptionTime = 0;
    int readyForLunchTime = 0;
    std::vector<Ref<TipDataSO>> allTipDataSOs;

    void OnCreate() override;
    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;
    void ResetData();

    void ShowSkipLandTip();
    void ShowSkipLandTipDelay();
    /// The hint to skip the landing goes with the landing.
    void LandingOver();
    void ShowLandCompletedTip();
    void ShowBackToTruckTip();
    void ShowTruckMoveTip();
    void ShowShipLunchTip();
    void ShowSkipAnimationInSpace();
    void ShowBluePrintPanelDescriptionTip();
    void ShowUpgradePanelDescriptionTip();
    void ShowReadyForLunchTip();
    /// These two come every time they are called: the tutorial's lesson in digging.
    void ShowGotOutTruckTip();
    void ShowDigMoveKeys();
    /// The station's hints follow one another, the first half a second after the player arrives.
    void EnterHub();

    /// In the language and for the platform of the player; empty for a name that no tip has.
    std::string GetTipStringByName(const std::string& tipName) const;

private:
    Ref<TipContainer> skipLandCard;

    /// Counts the showing; false if it was shown before.
    static bool FirstTime(int& counter);
};
