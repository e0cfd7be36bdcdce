#pragma once

#include <optional>
#include <string_view>

// The seventeen weapons. A weapon's key names it everywhere: in offers, flags, level tables and the damage meter.
// The rows are in the order of DamageBase::WeaponDamageType. A boss takes `boss` times a shot's damage.

// clang-format off
//      key              Key              class                      template                        count                        boss
#define WEAPON_KINDS(ROW) \
    ROW(gun,             Gun,             GunController,             gunControllerPrefab,            gunControllerCount,          1) \
    ROW(missile,         Missile,         MissileLuncher,            missileLuncherPrefab,           missileLuncherCount,         3) \
    ROW(laser,           Laser,           LaserLuncher,              laserLuncherPrefab,             laserLuncherCount,           5) \
    ROW(boomerange,      Boomerange,      BoomerangeLuncher,         boomerangeLuncherPrefab,        boomerangeLuncherCount,      5) \
    ROW(teslaTower,      TeslaTower,      TeslaTowerLuncher,         teslaTowerLuncherPrefab,        teslaTowerLuncherCount,      3) \
    ROW(electronicPoint, ElectronicPoint, ElectronicPointLuncher,    electronicPointLuncherPrefab,   electronicPointCount,        5) \
    ROW(lightningBall,   LightningBall,   LightningBallLuncher,      lightningBallLuncherPrefab,     lightningBallLuncherCount,   5) \
    ROW(horizontalWave,  HorizontalWave,  HorizontalWaveLuncher,     horizontalWaveLuncherPrefab,    horizontalWaveLuncherCount,  3) \
    ROW(gear,            Gear,            GearLuncher,               gearLuncherPrefab,              gearLuncherCount,            3) \
    ROW(welding,         Welding,         WeldingController,         weldingControllerPrefab,        weldingControllerCount,      1) \
    ROW(topGun,          TopGun,          TopGunController,          topGunControllerPrefab,         topGunControllerCount,       1) \
    ROW(sniper,          Sniper,          SniperController,          sniperControllerPrefab,         sniperControllerCount,       2) \
    ROW(thanosFinger,    ThanosFinger,    ThanosFingerController,    thanosFingerControllerPrefab,   thanosFingerControllerCount, 5) \
    ROW(flameThrower,    FlameThrower,    FlameThrowerController,    flameThrowerControllerPrefab,   flameThrowerCount,           2) \
    ROW(iceThrower,      IceThrower,      IceThrowerController,      iceThrowerControllerPrefab,     iceThrowerCount,             2) \
    ROW(topLightning,    TopLightning,    TopLightningController,    topLightningControllerPrefab,   topLightningCount,           3) \
    ROW(gasolineBarrel,  GasolineBarrel,  GasolineBarrelsController, gasolineBarrelControllerPrefab, gasolineBarrelCount,         3)
// clang-format on

#define WEAPON_KEY(key, ...) #key,
inline constexpr std::string_view weaponKeys[] = {WEAPON_KINDS(WEAPON_KEY)};
#undef WEAPON_KEY

/// The current value of a weapon's upgradable stat, such as ("gun", "Damage"); none if it has no such stat.
std::optional<float> WeaponLevelValue(std::string_view key, std::string_view stat);
