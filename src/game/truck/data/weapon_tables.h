/*
 * Holds the weapons' stats as macro tables, so that one row can declare a member, register it and
 * compute it, depending on the ROW macro passed in. Expressions are pasted as text, and the names
 * in them are looked up where ROW expands, not here. The weapon in a stat row must also appear in
 * the weapon table of the same group, because the computing macro builds the names of its factor
 * and price multiplier from it. With both multipliers at 1, gunDamage at level 1 is worth 1 * (1 +
 * 2) * 2 = 6, and its next level costs 4.
 */
#pragma once

// The weapons and their upgradable stats. In a row, L is the stat's level and dm the weapon's damage multiplier;
// the price is multiplied by the weapon's price multiplier.

// clang-format off
//      stem                       weapon           value at level L                      next price
#define WEAPON_GROUP_A_STEMS(ROW) \
    ROW(gunDamage,                 gun,             dm * (lf(L) + 2) * 2,                 lf(L) + 3) \
    ROW(gunSpeed,                  gun,             (lf(L) + 2) * 0.5f,                   lf(L) + 4) \
    ROW(gunClipBulletCount,        gun,             2 * lf(L) + 5,                        lf(L) + 5) \
    ROW(gunCount,                  gun,             L + 1,                                (2 * L + 3) * 25) \
    ROW(missileDamage,             missile,         dm * (4 * lf(L) + 8) * 0.5f,          lf(L) + 3) \
    ROW(missileSpeed,              missile,         (lf(L) + 2) * 0.1f,                   lf(L) + 3) \
    ROW(missileRadius,             missile,         (lf(L) + 2) * 0.25f,                  lf(L) + 3) \
    ROW(missileCount,              missile,         L + 1,                                (L + 3) * 25) \
    ROW(laserDamage,               laser,           dm * (lf(L) + 2),                     lf(L) + 3) \
    ROW(laserSpeed,                laser,           (lf(L) + 2) * 0.15f,                  lf(L) + 3) \
    ROW(laserWidth,                laser,           (lf(L) + 2) * 0.25f,                  lf(L) + 3) \
    ROW(laserCount,                laser,           lf(L) + 1,                            25 * L + 75) \
    ROW(boomerangeDamage,          boomerange,      dm * ((lf(L) + 2) * 0.3f * 0.6f),     lf(L) + 3) \
    ROW(boomerangeSpeed,           boomerange,      (lf(L) + 2) * 0.2f,                   lf(L) + 3) \
    ROW(boomerangeCount,           boomerange,      L + 1,                                (L + 3) * 25) \
    ROW(teslaTowerDamage,          teslaTower,      dm * ((lf(L) + 2) * 0.9f),            lf(L) + 3) \
    ROW(teslaTowerSpeed,           teslaTower,      (lf(L) + 2) * 0.2f,                   lf(L) + 3) \
    ROW(teslaTowerLength,          teslaTower,      lf(L) + 2,                            lf(L) + 3) \
    ROW(teslaTowerCount,           teslaTower,      L + 1,                                (L + 3) * 25) \
    ROW(electronicPointDamage,     electronicPoint, dm * (lf(L) + 2) * 0.5f * 1.2f,       lf(L) + 3) \
    ROW(electronicPointSpeed,      electronicPoint, (lf(L) + 2) * 0.2f,                   lf(L) + 3) \
    ROW(electronicPointCount,      electronicPoint, L + 1,                                L + 3) \
    ROW(lightningBallDamage,       lightningBall,   dm * ((lf(L) + 2) * 0.65f) * 0.7f,    lf(L) + 3) \
    ROW(lightningBallSpeed,        lightningBall,   (lf(L) + 2) * 0.1f,                   lf(L) + 3) \
    ROW(lightningBallRadius,       lightningBall,   lf(L) * 0.5f + 1,                     lf(L) + 3) \
    ROW(lightningBallMovingSpeed,  lightningBall,   lf(L) + 2,                            L + 3) \
    ROW(horizontalWaveDamage,      horizontalWave,  dm * (lf(L) + 2),                     lf(L) + 3) \
    ROW(horizontalWaveHeight,      horizontalWave,  (lf(L) + 2) * 0.5f,                   lf(L) + 3) \
    ROW(horizontalWaveLastTime,    horizontalWave,  0,                                    0) \
    ROW(horizontalWaveMovingSpeed, horizontalWave,  2 * lf(L) + 4,                        lf(L) + 3)

//      stem                       weapon           value at level L                      next price
#define WEAPON_GROUP_B_STEMS(ROW) \
    ROW(gearDamage,                gear,            dm * (lf(L) + 2) * 1.25f,             lf(L) + 3) \
    ROW(gearSpeed,                 gear,            (lf(L) + 2) * 0.1f,                   lf(L) + 3) \
    ROW(gearSize,                  gear,            (lf(L) + 2) * 0.5f,                   lf(L) + 3) \
    ROW(weldingDamage,             welding,         dm * (lf(L) + 2) * 0.1f * 3,          lf(L) + 3) \
    ROW(weldingCount,              welding,         L + 1,                                3 * L + 9) \
    ROW(topGunDamage,              topGun,          dm * (lf(L) + 2) * 1.5f * 0.75f,      lf(L) + 3) \
    ROW(topGunSpeed,               topGun,          lf(L) + 2,                            lf(L) + 3) \
    ROW(sniperDamage,              sniper,          dm * ((lf(L) + 2) * 0.6f),            lf(L) + 3) \
    ROW(sniperSpeed,               sniper,          (lf(L) + 2) * 0.1f,                   lf(L) + 2) \
    ROW(thanosFingerDamage,        thanosFinger,    dm * (lf(L) + 2) * 0.5f * 0.4f,       lf(L) + 3) \
    ROW(thanosFingerSpeed,         thanosFinger,    (lf(L) + 2) * 0.15f,                  lf(L) + 3)

//      stem                       weapon           value at level L                      next price
#define WEAPON_GROUP_C_STEMS(ROW) \
    ROW(flameThrowerDamage,        flameThrower,    dm * (lf(L) + 2) * 0.4f * 0.4f,       lf(L) + 3) \
    ROW(flameThrowerBulletSize,    flameThrower,    (lf(L) + 2) * 0.5f,                   lf(L) + 3) \
    ROW(iceThrowerDamage,          iceThrower,      dm * (lf(L) + 2) * 0.4f * 0.4f,       lf(L) + 3) \
    ROW(iceThrowerSize,            iceThrower,      lf(L) * 0.5f + 1,                     3 * L + 9) \
    ROW(topLightningDamage,        topLightning,    dm * (lf(L) + 2) * 5 * 0.4f,          lf(L) + 3) \
    ROW(topLightningSpeed,         topLightning,    (lf(L) + 2) * 0.1f,                   lf(L) + 3) \
    ROW(topLightningBulletCount,   topLightning,    L + 2,                                L + 3) \
    ROW(gasolineBarrelDamage,      gasolineBarrel,  dm * ((lf(L) + 2) * 0.4f) * 0.5f,     lf(L) + 3) \
    ROW(gasolineBarrelSpeed,       gasolineBarrel,  (lf(L) + 2) * 0.2f,                   lf(L) + 3) \
    ROW(gasolineBarrelWidth,       gasolineBarrel,  lf(L) + 2,                            lf(L) + 3) \
    ROW(gasolineBarrelLastTime,    gasolineBarrel,  2 * L + 4,                            L + 3)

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

// A row here gives a weapon its price multiplier, its damage multiplier and the local factor that
// the stat rows of group B use; a stat row naming a weapon absent from this table does not
// compile. Through ALL_WEAPONS it also gives the weapon a lasting damage and speed factor. For
// example, with a damage multiplier of 2 and a price multiplier of 2, topGunDamage at level 2 is 2
// * 4 * 1.5 * 0.75 = 9, and the next level costs (2 + 3) * 2 = 10.
#define WEAPON_GROUP_B(ROW) \
    ROW(gear,            gearDamageMultiplier) \
    ROW(welding,         weldingDamageMultiplier) \
    ROW(topGun,          topGunDamageMultiplier) \
    ROW(sniper,          sniperDamageMultiplier) \
    ROW(thanosFinger,    thanosFingerDamageMultiplier)

// The second column is spelled out because it cannot always be built from the first:
// gasolineBarrel pairs with gasolineDamageMultiplier, without "Barrel". These names become members
// and registered fields, so renaming one changes the name under which the field is registered.
// With a damage multiplier of 1, topLightningDamage at level 0 is 1 * 2 * 5 * 0.4 = 4. With a
// price multiplier of 3, iceThrowerSize at level 2 costs (3 * 2 + 9) * 3 = 45 to raise.
#define WEAPON_GROUP_C(ROW) \
    ROW(flameThrower,    flameThrowerDamageMultiplier) \
    ROW(iceThrower,      iceThrowerDamageMultiplier) \
    ROW(topLightning,    topLightningDamageMultiplier) \
    ROW(gasolineBarrel,  gasolineDamageMultiplier)

// The three tables are joined with nothing between the rows, so ROW must bring its own commas or
// semicolons. Weapon names must be unique across the groups, since WeaponsDataFixManager declares
// members for all of them in one class. It makes a damage and a speed entry per weapon, even where
// the stat tables have no such row: there is a weldingSpeedFixValue but no weldingSpeed.
#define ALL_WEAPONS(ROW) WEAPON_GROUP_A(ROW) WEAPON_GROUP_B(ROW) WEAPON_GROUP_C(ROW)
// clang-format on
