#pragma once

#include "engine/scene/component.h"

/// The truck's life, its energy shield and the bar above it. All damage goes through `Hitted`.
class TruckLife : public Component {
public:
    static inline Ref<TruckLife> instance;

    float tankLifeMax = 10;
    float tankLifeCurrent = 0;
    Ref<Node> lifeSliderBG, lifeSliderValue, energyShieldObject;
    Ref<Node> separaterPrefab;
    std::vector<Ref<Node>> separaterList;
    bool dead = false;
    float energyShieldValue = 0;
    int truckRepairedTime = 0;
    Ref<Node> truckShieldObject;
    Ref<Node> temporaryShield;  ///< Shown while the energy shield is charged.

    float lifePercent() const { return tankLifeCurrent / tankLifeMax; }

    void OnCreate() override { instance = this; }
    /// Life is full whenever the truck appears.
    void OnEnable() override;

    void Hitted(float damageValue, Vec3 damagePos);
    /// Counts only while a wave is under way.
    void HittedByMonster(float damageValue, Vec3 damagePos);

    /// Reloads the maximum.
    void LoadData();
    /// Reloads the maximum and keeps the share of life that is left.
    void UpdateSlider();
    void RestoreFullLife();
    void BuyRepair();
    void NewWave();
    void NewWaveEnergyShieldRecharge();
    void TemporaryShieldShow() { temporaryShield->SetActive(true); }
    void TemporaryShieldDisappear() { temporaryShield->SetActive(false); }
    /// Removes the bar's background.
    void TankDestroyed();

private:
    float Reduced(float damage) const;
    float AbsorbedByEnergyShield(float damage);
    void SpawnDamageValueTextEffect(float damage, Vec3 damagePos) const;
    void RunHitRelics(Vec3 damagePos) const;
    void Dead();

    float BarWidth() const;
    void UpdateLifeSliderBG();
    void InitSeparaters();
    void UpdateLifeSlider();
};
