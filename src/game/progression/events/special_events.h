#pragma once

// The waves that are not fights: a meteor shower that leaves diamond stones, and a herd of oxen passing through.

#include "game/monsters/monster.h"

class WorldText;

/// Starts the event of a wave that the level marks "specialEvent", and hands the countdown back when it is over.
class SpecialEventsManager : public Component {
public:
    static inline Ref<SpecialEventsManager> instance;

    void OnCreate() override { instance = this; }

    /// Sets off an event at the truck: a meteor shower, or, on a level without digging, as often a herd of oxen. The
    /// wave loop has already entered its SpecialEvent state.
    void SpawnSpecialEvent();
    void SpecialEventOver();
};

/// The root of one event.
class SpecialEvent : public Component {
public:
    void SpecialEventOver();
};

/// Twenty-five volleys of three meteors, out of one quarter of the sky, over eleven seconds.
class MeteorShowerRoot : public SpecialEvent {
public:
    Ref<class MeteorShower> meteorShowerPrefab;  ///< Inside the root's template, and kept inactive.
    Vec3 dir;                                    ///< Toward the meteors' source.
    Vec3 beginPos;

    void OnStart() override { Run(Shower()); }

    void SpawnMeteorShowers();

private:
    Routine Shower();
};

/// A falling meteor. It chips the truck's shield for 0.25, between waves too; one in five that reach the ground
/// leaves a diamond stone.
class MeteorShower : public Component {
public:
    Vec3 dropDir;
    float dropSpeed = 12;
    bool hitTruck = false;
    Ref<class MeteorDiamondStone> meteorDiamondStonePrefab;

    void OnStart() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;
};

/// A stone with a diamond in it, for the truck or the robot to pick up.
class MeteorDiamondStone : public Component {
public:
    Vec3 pos;
    bool got = false;

    void OnStart() override { pos = Position(); }
    void OnTriggerEnter(Collider& other) override;
};

/// Ten groups of three oxen, which join the wave as they come. The wave lasts until the last group has come and
/// every ox has died or gone.
class MigrationOxRoot : public SpecialEvent {
public:
    Ref<class MigrationOx> migrationOxPrefab;  ///< Inside the root's template, and kept inactive.
    Vec3 beginPos;
    int herdsToCome = 0;

    void OnStart() override { Run(Migrate()); }

    void SpawnOxs();
    /// Whether a herd is still on its way, so that its wave must not end yet.
    static bool HerdsComing();

private:
    Routine Migrate();
};

/// An ox that walks to the right, past the truck and away, unless it is killed; killed, it also drops a coin.
class MigrationOx : public Monster {
public:
    bool monsterDisapear = false;

    void MonsterStateLogic() override;
    /// It looks where it goes.
    void MonsterRotationCheck() override {}
    void Dead() override;
};

/// A word that rises for a second and is gone.
class SpecialEventTextEffect : public Component {
public:
    void OnCreate() override;
    void OnStart() override;

    void SetString(std::string_view text);
    void SetColor(Color color);

private:
    Ref<WorldText> label;
};
