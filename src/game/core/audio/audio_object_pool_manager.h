/*
 * Declares a family of sound pools from one table, so that a row is enough to add a sound. The
 * table is expanded twice inside the manager: once into pool members and once into the functions
 * that create their items. Each pool is handed its create, prepare and put-away steps while the
 * manager is being constructed. From then on callers only take items, and the steps lead back into
 * the manager.
 */
#pragma once

#include "game/core/audio/audio_pool_object.h"

class Template;

// clang-format off
/// Pool, create step, clips, volume, node name. The tile-break pool has rules of its own and is not listed.
#define SOUND_POOLS(POOL) \
    POOL(tileDigAudioPool,                OnCreatTileDigAudio,                 "Audio/Dig",                             1.f,   "digAudio") \
    POOL(weaponGunAudioPool,              OnCreatWeaponGunAudio,               "Audio/Weapons/gun",                     0.15f, "weaponGun") \
    POOL(weaponLaserAudioPool,            OnCreatWeaponLaserAudio,             "Audio/Weapons/laser",                   0.25f, "weaponLaser") \
    POOL(weaponBoomerangeAudioPool,       OnCreatWeaponBoomerangeAudio,        "Audio/Weapons/boomerange",              0.25f, "weaponBoomerange") \
    POOL(weaponTeslaTowerAudioPool,       OnCreatWeaponTeslaTowerAudio,        "Audio/Weapons/teslaTower",              0.45f, "weaponTeslaTower") \
    POOL(weaponMissileExplosionAudioPool, OnCreatWeaponMissileExplosionAudio,  "Audio/MissileExplosion",                0.75f, "weaponMissileExplosion") \
    POOL(weaponMissileLaunchAudioPool,    OnCreatWeaponMissileLaunchAudio,     "Audio/Weapons/missile",                 0.45f, "weaponMissileLaunch") \
    POOL(weaponElectronicPointAudioPool,  OnCreatElectronicPointAudio,         "Audio/Weapons/electronicPoint",         0.45f, "weaponElectronicPoint") \
    POOL(weaponLightningBallAudioPool,    OnCreatLightningBallAudio,           "Audio/Weapons/lightningBall",           0.45f, "weaponLightningBall") \
    POOL(weaponShockWaveAudioPool,        OnCreatShockWaveAudio,               "Audio/Weapons/shockWave",               0.45f, "weaponShockWave") \
    POOL(weaponGearAudioPool,             OnCreatGearAudio,                    "Audio/Weapons/gear",                    0.45f, "weaponGear") \
    POOL(weaponTopGunAudioPool,           OnCreatTopGunAudio,                  "Audio/Weapons/topGun",                  0.45f, "weaponTopGun") \
    POOL(weaponSniperAudioPool,           OnCreatSniperAudio,                  "Audio/Weapons/sniper",                  0.45f, "weaponSniper") \
    POOL(weaponSnapAudioPool,             OnCreatSnapAudio,                    "Audio/Weapons/snap",                    0.75f, "weaponSnap") \
    POOL(weaponTopLightningAudioPool,     OnCreatTopLightningAudio,            "Audio/Weapons/topLightning",            0.75f, "weaponTopLightning") \
    POOL(weaponGasolineBarrelAudioPool,   OnCreatGasolineBarrelExplosionAudio, "Audio/Weapons/gasolineBarrelExplosion", 0.75f, "weaponGasolineBarrelExplosion") \
    POOL(bulletHitMonsterAudioPool,       OnCreatBulletHitMonsterAudio,        "Audio/BulletHitMonster",                0.45f, "bulletHitMonster") \
    POOL(monsterDeadAudioPool,            OnCreatMonsterDeadAudio,             "Audio/MonsterDead",                     0.75f, "monsterDead") \
    POOL(truckHittedAudioPool,            OnCreatTruckHittedAudio,             "Audio/TruckHitted",                     0.75f, "truckHitted")
// clang-format on

/// Taking an item plays one of the pool's clips; the item comes back by itself.
class SoundPool : public Pool<AudioPoolObject> {
public:
    using Pool::Pool;

    // Take has already started the clip when the item is moved, so the position is set just after
    // the sound begins, within the same call.
    void PlayAt(Vec3 position) { Take()->SetPosition(position); }
};

/// The sounds that a run repeats many times a second; one per scene, and its pools end with it.
///
///     AudioObjectPoolManager::instance->weaponGunAudioPool.PlayAt(Position());
class AudioObjectPoolManager : public Component {
public:
    using Manager = AudioObjectPoolManager;

    // Assigned in OnCreate, so the manager created last is the one that callers reach.
    static inline Ref<AudioObjectPoolManager> instance;

    // Its create step uses the short NewItem overload, which sets neither volume nor node name:
    // items start with those of the prefab, and the prepare step then sets the volume on each
    // take.
    SoundPool tileDestroyAudioPool{
        Steps(&Manager::OnCreatTileDestroyAudio, &Manager::OnGetObjectTileDestroy, &Manager::OnReleaseTileDestroy)};
// The trailing dots swallow folder, volume and name, which matter only to the create functions.
// The second row becomes `SoundPool weaponGunAudioPool{Steps(&Manager::OnCreatWeaponGunAudio,
// &Manager::OnGetObject, &Manager::OnRelease)};`.
#define DECLARE_POOL(pool, create, ...) \
    SoundPool pool{Steps(&Manager::create, &Manager::OnGetObject, &Manager::OnRelease)};
    SOUND_POOLS(DECLARE_POOL)
#undef DECLARE_POOL

    Ref<Template> tileDestroyedAudioPrefab;
    /// Every tile-break item ever taken; those that are playing are active.
    std::vector<Ref<Node>> activeTileDestroyedAudioList;

    void OnCreate() override;

private:
    using Create = Ref<AudioPoolObject> (Manager::*)();
    using ItemStep = void (Manager::*)(AudioPoolObject&);

    // Runs from the initialisers of the pools above, before the manager is fully built, so it may
    // store `this` but must not read fields: the prefab and the active list are declared after the
    // pools and do not exist yet. The steps keep that pointer, so the manager must stay at its
    // address while its pools live.
    SoundPool::Steps Steps(Create create, ItemStep prepare, ItemStep putAway);
    // Spawns the item below the manager's node and ties it to the pool it must return to.
    Ref<AudioPoolObject> NewItem(SoundPool& pool, std::vector<Ref<AudioClip>> clips);
    Ref<AudioPoolObject> NewItem(SoundPool& pool, std::string_view folder, float volume, std::string_view name);

    Ref<AudioPoolObject> OnCreatTileDestroyAudio();
// The last three columns are passed on as they stand, so the gun row returns
// `NewItem(weaponGunAudioPool, "Audio/Weapons/gun", 0.15f, "weaponGun")`. Pool and create function
// come from the same row, which keeps an item returning to the pool that made it.
#define DECLARE_CREATE(pool, create, ...) \
    Ref<AudioPoolObject> create() { return NewItem(pool, __VA_ARGS__); }
    SOUND_POOLS(DECLARE_CREATE)
#undef DECLARE_CREATE

    void OnGetObject(AudioPoolObject& item);
    void OnGetObjectTileDestroy(AudioPoolObject& item);
    // Leaves clips, volume and name in place, so the next take needs no new set-up.
    void OnRelease(AudioPoolObject& item) { item.SetActive(false); }
    // The node stays in the active list; being inactive, it is skipped when volumes are added up.
    void OnReleaseTileDestroy(AudioPoolObject& item) { OnRelease(item); }
    // Static, so Steps passes it on without binding. The whole node goes, and the AudioSource with
    // it.
    static void OnDestroyObject(AudioPoolObject& item) { item.node->Destroy(); }
};
