#pragma once

// The weapons and their upgradable stats. In a row, L is the stat's level and dm the weapon's damage multiplier;
// the price is multiplied by the weapon's price multiplier.

// clang-format off
//      weapon           stat             value at level L                      price of the next level
#define WEAPON_GROUP_A_STEMS(ROW) \
    ROW(gun,             Damage,          dm * (lf(L) + 2) * 2,                 lf(L) + 3) \
    ROW(gun,             Speed,           (lf(L) + 2) * 0.5f,                   lf(L) + 4) \
    ROW(gun,             ClipBulletCount, 2 * lf(L) + 5,                        lf(L) + 5) \
    ROW(gun,             Count,           L + 1,                                (2 * L + 3) * 25) \
    ROW(missile,         Damage,          dm * (4 * lf(L) + 8) * 0.5f,          lf(L) + 3) \
    ROW(missile,         Speed,           (lf(L) + 2) * 0.1f,                   lf(L) + 3) \
    ROW(missile,         Radius,          (lf(L) + 2) * 0.25f,                  lf(L) + 3) \
    ROW(missile,         Count,           L + 1,                                (L + 3) * 25) \
    ROW(laser,           Damage,          dm * (lf(L) + 2),                     lf(L) + 3) \
    ROW(laser,           Speed,           (lf(L) + 2) * 0.15f,                  lf(L) + 3) \
    ROW(laser,           Width,           (lf(L) + 2) * 0.25f,                  lf(L) + 3) \
    ROW(laser,           Count,           lf(L) + 1,                            25 * L + 75) \
    ROW(boomerange,      Damage,          dm * ((lf(L) + 2) * 0.3f * 0.6f),     lf(L) + 3) \
    ROW(boomerange,      Speed,           (lf(L) + 2) * 0.2f,                   lf(L) + 3) \
    ROW(boomerange,      Count,           L + 1,                                (L + 3) * 25) \
    ROW(teslaTower,      Damage,          dm * ((lf(L) + 2) * 0.9f),            lf(L) + 3) \
    ROW(teslaTower,      Speed,           (lf(L) + 2) * 0.2f,                   lf(L) + 3) \
    ROW(teslaTower,      Length,          lf(L) + 2,                            lf(L) + 3) \
    ROW(teslaTower,      Count,           L + 1,                                (L + 3) * 25) \
    ROW(electronicPoint, Damage,          dm * (lf(L) + 2) * 0.5f * 1.2f,       lf(L) + 3) \
    ROW(electronicPoint, Speed,           (lf(L) + 2) * 0.2f,                   lf(L) + 3) \
    ROW(electronicPoint, Count,           L + 1,                                L + 3) \
    ROW(lightningBall,   Damage,          dm * ((lf(L) + 2) * 0.65f) * 0.7f,    lf(L) + 3) \
    ROW(lightningBall,   Speed,           (lf(L) + 2) * 0.1f,                   lf(L) + 3) \
    ROW(lightningBall,   Radius,          lf(L) * 0.5f + 1,                     lf(L) + 3) \
    ROW(lightningBall,   MovingSpeed,     lf(L) + 2,                            L + 3) \
    ROW(horizontalWave,  Damage,          dm * (lf(L) + 2),                     lf(L) + 3) \
    ROW(horizontalWave,  Height,          (lf(L) + 2) * 0.5f,                   lf(L) + 3) \
    ROW(horizontalWave,  LastTime,        0,                                    0) \
    ROW(horizontalWave,  MovingSpeed,     2 * lf(L) + 4,                        lf(L) + 3)

//      weapon           stat             value at level L                      price of the next level
#define WEAPON_GROUP_B_STEMS(ROW) \
    ROW(gear,            Damage,          dm * (lf(L) + 2) * 1.25f,             lf(L) + 3) \
    ROW(gear,            Speed,           (lf(L) + 2) * 0.1f,                   lf(L) + 3) \
    ROW(gear,            Size,            (lf(L) + 2) * 0.5f,                   lf(L) + 3) \
    ROW(welding,         Damage,          dm * (lf(L) + 2) * 0.1f * 3,          lf(L) + 3) \
    ROW(welding,         Count,           L + 1,                                3 * L + 9) \
    ROW(topGun,          Damage,          dm * (lf(L) + 2) * 1.5f * 0.75f,      lf(L) + 3) \
    ROW(topGun,          Speed,           lf(L) + 2,                            lf(L) + 3) \
    ROW(sniper,          Damage,          dm * ((lf(L) + 2) * 0.6f),            lf(L) + 3) \
    ROW(sniper,          Speed,           (lf(L) + 2) * 0.1f,                   lf(L) + 2) \
    ROW(thanosFinger,    Damage,          dm * (lf(L) + 2) * 0.5f * 0.4f,       lf(L) + 3) \
    ROW(thanosFinger,    Speed,           (lf(L) + 2) * 0.15f,                  lf(L) + 3)

//      weapon           stat             value at level L                      price of the next level
#define WEAPON_GROUP_C_STEMS(ROW) \
    ROW(flameThrower,    Damage,          dm * (lf(L) + 2) * 0.4f * 0.4f,       lf(L) + 3) \
    ROW(flameThrower,    BulletSize,      (lf(L) + 2) * 0.5f,                   lf(L) + 3) \
    ROW(iceThrower,      Damage,          dm * (lf(L) + 2) * 0.4f * 0.4f,       lf(L) + 3) \
    ROW(iceThrower,      Size,            lf(L) * 0.5f + 1,                     3 * L + 9) \
    ROW(topLightning,    Damage,          dm * (lf(L) + 2) * 5 * 0.4f,          lf(L) + 3) \
    ROW(topLightning,    Speed,           (lf(L) + 2) * 0.1f,                   lf(L) + 3) \
    ROW(topLightning,    BulletCount,     L + 2,                                L + 3) \
    ROW(gasolineBarrel,  Damage,          dm * ((lf(L) + 2) * 0.4f) * 0.5f,     lf(L) + 3) \
    ROW(gasolineBarrel,  Speed,           (lf(L) + 2) * 0.2f,                   lf(L) + 3) \
    ROW(gasolineBarrel,  Width,           lf(L) + 2,                            lf(L) + 3) \
    ROW(gasolineBarrel,  LastTime,        2 * L + 4,                            L + 3)

//      weapon           its damage multiplier
#define WEAPON_GROUP_A(ROW) \
    ROW(gun,             gunDamageMultiplier) \
    ROW(missile,         missileDamageMultiplier) \
    ROW(laser,           laserDamageMultiplier) \
    ROW(boomerange,      boomerangeDamageMultiplier) \
    ROW(teslaTower,      teslaTowerDamageMultiplier) \
    ROW(electronicPoint, electronicPointDamageMultiplier) \
    ROW(lightningBall,   lightningBallDamageMultiplier) \
    ROW(horizontalWave,  horizontalWaveDamageMultiplier)

#define WEAPON_GROUP_B(ROW) \
    ROW(gear,            gearDamageMultiplier) \
    ROW(welding,         weldingDamageMultiplier) \
    ROW(topGun,          topGunDamageMultiplier) \
    ROW(sniper,          sniperDamageMultiplier) \
    ROW(thanosFinger,    thanosFingerDamageMultiplier)

#define WEAPON_GROUP_C(ROW) \
    ROW(flameThrower,    flameThrowerDamageMultiplier) \
    ROW(iceThrower,      iceThrowerDamageMultiplier) \
    ROW(topLightning,    topLightningDamageMultiplier) \
    ROW(gasolineBarrel,  gasolineDamageMultiplier)

#define ALL_WEAPONS(ROW) WEAPON_GROUP_A(ROW) WEAPON_GROUP_B(ROW) WEAPON_GROUP_C(ROW)
// clang-format on
