#pragma once

#include "game/progression/relics/relic_holder.h"

/// The run's normal and golden relics, and the door to all three holders. Most relics are just read by whatever they
/// strengthen; those that act on their own are run from here.
class RelicManager : public RelicHolder {
public:
    static inline Ref<RelicManager> instance;

    RELICS(DECLARE_RELIC)

    float aiLearningGunDamageAdditional = 0;
    float aiLearningSniperDamageAdditional = 0;
    bool discountTodayThisWaveActive = false;
    int upgradeTimeThisGameRound = 0;  ///< Purchases toward the next seven-time pass.
    bool sevenTimePassActive = false;
    int giveAwayIndex = 0;
    bool insuranceActive = false;
    int supplyBoxWaveIndex = 0;
    float bestEmployeeAwardAddValueFixed = 0;
    float explorerMedalAddValueFixed = 0;
    int whetstoneUpgradeTime = 0;
    float whetstoneAddValueFixed = 0;
    float goldenDaggerAddValueFixed = 0;
    bool gotVelunBless = false;

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void SetData() override;

    /// Takes a relic of any holder, runs its one-time effect and refreshes the weapons and the relic bar.
    void AddRelic(const std::string& relicName);
    static void AddRelicStatic(const std::string& relicName) { instance->AddRelic(relicName); }
    /// Gives back a relic of any holder. The count may go below 0.
    void RemoveRelic(const std::string& relicName);
    /// The copies held of a relic of any holder.
    int CopiesHeld(const std::string& relicName);
    /// The number of normal and golden relics held.
    int relicCount();
    /// An effect of any holder; 0 when there is none.
    float GetValueByString(const std::string& valueName);

    // Waves.
    void NewWaveBegin();
    void NewWaveEnd();
    int TargetOverTimePayCount() const;

    // Purchases during the run.
    void UpgradeTimePlusOne();
    void UpgradeTimeReset();
    void GiveawayUpgradeTimePlusOne();

    // Damage bonuses that grow. All refresh the weapons but the medal, whose caller does.
    void UpdateWhetstoneDamage();
    void UpdateGoldenDaggerDamage();
    void UpdateBestEmployeeValueFixed();
    void UpdateExplorerMedalDepth();
    void AILearningAddGunDamage();
    void AILearningAddSniperDamage();

    // Pay-outs.
    void TaxRefundWork();
    void InsuranceGot();
    void FundsTransferWork();
    void SpawnGoldenEgg();
    void SpawnSupplyBox();

private:
    void RunTakingEffect(std::string_view relicName);
    void CountCopiesInAssets();
    void NewWaveEndDelay();
};
