#pragma once

#include "engine/physics/queries.h"
#include "engine/scene/component.h"

class TileSingle;

/// What the four tools share: choosing the tiles of a blow, damaging them, and the shake that may follow.
/// A tool reloads its values whenever it is enabled. Its blows are judged from where the robot is.
class MiningToolBase : public Component {
public:
    using Tiles = std::vector<Ref<TileSingle>>;

    /// The input and the hit of the robot's last dig step.
    float verticalValue = 0;
    float horizontalValue = 0;
    RayHit hit2D;
    float miningShakeChance = 0;

    void OnEnable() override { LoadData(); }
    void OnStart() override { LoadData(); }

    virtual void LoadData();
    /// A step in which the robot is pushed against a tile, with the fields above set.
    virtual void DigStep() {}
    /// A step in which it is not; `heading` is its flight, or its facing when it hovers.
    virtual void CarryStep(Vec2 /*heading*/) {}

protected:
    /// Shows the flash of a blow on the tile of `hit2D`, and returns the point halfway from the hit to its centre.
    Vec3 DigEffect(const TileSingle& tile) const;
    static void DigCritEffect(Vec3 pos);
    /// Stone that is too hard for the tool only clinks.
    void DigSound(bool crit) const;
    static bool RollCrit();

    static Tiles GetHitPointAroundTileSingles(Vec2 hit2DPos, Vec2 areaSize = Vec2(3));
    /// Nearest first; a tie goes to the earlier tile.
    static Tiles GetCloestTileSinglesFromHitPointAroundTiles(Tiles targetList, int count, Vec3 hittedPos);
    /// Damages the tiles, with the relics that favour the sides and the ceiling.
    static void TargetTileSingleListDigged(const Tiles& tileSingleList, float damage, bool critDig);
    /// A blow at `hit2D`: the `count` tiles of the 3 × 3 box nearest `centre` take the damage, twice over on a crit.
    /// Returns them.
    Tiles StrikeNearest(Vec3 centre, int count, float damage, bool crit) const;
    /// With `miningShakeChance`, strikes the ring around the targets for half the damage. Returns the ring either way.
    Tiles RollShake(const Tiles& targets, float miningDamage) const;

    /// Advances a tool's cycle, which runs from 0 to 1.
    static void AdvanceCycle(float& diggerTimer, float speed);

private:
    static Tiles GetArroundAllTiles(const Tiles& targetTiles);
    static void DigShakeArroundingTiles(TileSingle& tileSingle, float miningDamage);
    static void ShakeTileList(const Tiles& shakeTileSingleList, float miningDamage);
};
