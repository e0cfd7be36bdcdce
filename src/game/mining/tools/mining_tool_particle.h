#pragma once

#include "game/mining/tools/mining_tool_base.h"

class LineRenderer;
class MiningParticlePoint;

/// A ring of points that circles the robot and strikes whatever tile it touches. Child type B spins faster after a
/// break, and type C adds a weak point between each two.
class MiningToolParticle : public MiningToolBase {
public:
    float particleMiningSpeed = 0;
    float particleMiningDamage = 0;
    float particleMiningCount = 3;
    Ref<MiningParticlePoint> particlePointPrefab;
    std::vector<Ref<MiningParticlePoint>> pointList;
    Ref<Node> pointsRoot, pointsOutCircleRoot;
    Ref<LineRenderer> miningCircleLine;
    float diggerTimer = 0;  ///< The ring's angle.
    bool particleTypeBSpeedUp = false;

    void OnStart() override;
    void OnDisable() override { ParticleTypeBSpeedUpOver(); }
    void OnStep() override;
    void LoadData() override;

    void PointHitTileSingle(Ref<TileSingle> tileSingle, float damageMultiplier);

private:
    void SetPoints();
    MiningParticlePoint& AddPoint(Ref<Node> parent, float angle);
    void ParticleTypeBSpeedUp();
    void ParticleTypeBSpeedUpOver() { particleTypeBSpeedUp = false; }
};

class MiningParticlePoint : public Component {
public:
    Ref<MiningToolParticle> miningToolParticle;
    float damageMultiplier = 1;

    void OnTriggerEnter(Collider& other) override;
};
