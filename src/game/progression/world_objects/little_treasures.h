#pragma once

#include "engine/scene/component.h"

class StuffRemindIconContainer;
class Template;
class TreasureMineral;

/// Something on the planet's surface that the robot can loot once: a corpse spills minerals, the others throw out a
/// chest.
class LittleTreasure : public Component {
public:
    enum class LittleTreasureType { Corpse, SpaceShipWreckage, Temple, Obelisk, Others };

    LittleTreasureType thisLittleTreasureType = LittleTreasureType::Others;
    bool got = false;

    void OnTriggerEnter(Collider& other) override;

    void PlayerGot();
    /// A drop that leaps out of the treasure; the caller chooses its chest.
    Ref<Node> DropItem();

private:
    void GotCorpse();
    void GotSpaceShipWreckage();
    void GotTemple();
    void GotObelisk();
    void Drop(int treasureType);
};

/// Scatters the level's little treasures along the surface, half a second into the run.
class LittleTreasureSpawnManager : public Component {
public:
    std::vector<Ref<LittleTreasure>> littleTreasureList;

    void OnStart() override;

    void SpawnLittleTreasures();
    /// One of the templates in "LittleTreasure", at random.
    static Ref<Template> RandomLittleTreasure();
};

/// A chest thrown up and away from the robot. Only once it has landed can it be taken.
class ItemDrop : public Component {
public:
    Vec3 startVelocity;
    float startPosY = 0;
    bool reachedGround = false;
    bool got = false;
    Vec2 velocityDir{1, 1};
    float beginVelocity = 2;
    float gravity = 1;
    Ref<TreasureMineral> currentTreasureMineral;

    void OnStart() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;

    void InitTreasureMineral();
};

/// Anything in the world that keeps a reminder at the edge of the screen pointing at it.
class StuffObjectBase : public Component {
public:
    enum class StuffType { Loot, BluePrint };

    Ref<StuffRemindIconContainer> stuffRemindIconContainer;
    StuffType thisStuffType = StuffType::Loot;

    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    void SpawnStuffRemindIconContainer();
    void UpdateStuffRemindIconContainerPos();
    void SetType(StuffType targetType) { thisStuffType = targetType; }
};
