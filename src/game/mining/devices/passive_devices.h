#pragma once

// The devices that work by themselves once gained. They have no button.

#include "engine/base/curve.h"
#include "engine/physics/queries.h"
#include "engine/scene/layers.h"

class LineRenderer;
class MineralSingle;
class Template;
class TileSingle;
class VerticalAutoDigDevice;

/// Sends everything in the robot's bag to the truck each time it is charged.
class MineralTeleportDevice : public Component {
public:
    static inline Ref<MineralTeleportDevice> instance;

    float teleportTimer = 0;  ///< Also shown beside the bag.
    float teleportChargeSpeed = 0;

    void OnCreate() override;
    void OnStart() override { teleportTimer = 0.85f; }
    void OnStep() override;
    void LoadData();
};

/// Rings out from the robot, digging what each ring touches.
class AroundShockWaveDevice : public Component {
public:
    float shockTimer = 0;
    float shockSpeed = 0;
    float range = 0;
    float damage = 0;

    void OnStart() override { LoadData(); }
    void OnStep() override;
    void LoadData();
    void Shock();
};

/// One ring of the shock wave: it grows to its range in 1 s.
class AroundShockWave : public Component {
public:
    float range = 0;
    float damage = 0;

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

/// While the robot is near the truck, digs every tile on the straight line between them.
class LineToTruckMiningDevice : public Component {
public:
    float miningDamage = 0.1f;
    float miningRadius = 10;
    float miningSpeed = 5;
    float miningTimer = 0;
    Ref<LineRenderer> miningLine;
    Vec3 posA;  ///< The truck.
    Vec3 posB;  ///< The robot.
    float distance = 0;

    void OnCreate() override { LoadData(); }
    void OnStep() override;
    void LoadData();
};

/// A box below the truck that lifts the nuggets in it to the surface and sends them in.
class VerticalAutoAbsorbDevice : public Component {
public:
    Ref<Node> singleWavePrefab;
    float absorbTimer = 0;
    float absorbInterval = 1;
    float absorbMaxDepth = 0;
    float absorbMaxWidth = 0;
    std::vector<Ref<MineralSingle>> mineralSingleList;
    bool deviceWorking = false;
    float timer = 0;
    std::vector<Ref<Collider>> collider2Ds;
    std::vector<Ref<MineralSingle>> targetMineralList;

    void OnStart() override;
    void OnStep() override;
    void GetData();
    void SetDepth();
    void TurnOn() { deviceWorking = true; }
    void TurnOff() { deviceWorking = false; }
    void SpawnSingleWave();
    void Absorb();
};

/// The row of diggers that hang below the truck.
class VerticalAutoDigDevicesManager : public Component {
public:
    static inline Ref<VerticalAutoDigDevicesManager> instance;

    Ref<VerticalAutoDigDevice> devicePrefab;
    int count = 0;
    float maxDepth = 0;
    float digDamage = 0;
    std::vector<Ref<VerticalAutoDigDevice>> devicesList;

    void OnCreate() override { instance = this; }
    /// Reads the values and hangs the diggers anew.
    void OnStart() override;
    void GetData();
    void SetDevices();
};

/// One digger: its head drops on the first tile below it and hammers it.
class VerticalAutoDigDevice : public Component {
public:
    LayerMask tilesLayer;
    Ref<Node> diggerHeadRoot;
    Ref<Node> diggerHeadSelf;
    Ref<TileSingle> currentTileSingle;
    float diggerTimer = 0;
    Curve diggerHeadPosCurve;
    float digAmplitude = 0;
    float digDamage = 0;
    float digMaxDepth = 0;
    float digSpeed = 0;
    bool digDone = false;
    Ref<LineRenderer> ropeLine;

    void OnStep() override;
    void UpdateDiggerHeadPos(Vec3 position);
};
