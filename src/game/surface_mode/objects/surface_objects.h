#pragma once

// What lies in the surface strips: stones that block the box, earth that slows it, minerals for the hook, liquid
// pockets for the collector and the gasoline bottles that refill the battery.

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

class BoxCollider;
class PolygonCollider;
class SpriteRenderer;

/// A stone, or an ice stone, that takes a few knocks before it breaks.
class Stone : public Component {
public:
    enum class StoneEnum { Stone, Ice };

    StoneEnum thisStoneEnum = StoneEnum::Stone;
    Ref<SpriteRenderer> shape;
    Ref<SpriteRenderer> texture;
    int stoneLife = 10;
    Vec3 idlePos;

    void OnStart() override;
    void Hitted();
    /// The size follows the depth at which it is called.
    void RandomShapeAndRotation();
    void SetColor(Color color);

private:
    Routine BackToIdlePos();
};

/// Soft ground: the box moves at half speed through it.
class Earth : public Component {
public:
    void RandomSizeAndRotation();
};

class Ice : public Component {};

class Mineral : public Component {
public:
    enum class MineralType { Gold, HeavyGold, Diamond, Coal, Uranium, Rock };

    MineralType thisMineralType = MineralType::Gold;
    float mineralValue = 1;
    Ref<SpriteRenderer> spriteRenderer;

    void OnCreate() override;
    void OnStart() override;
    /// Pays the mineral out once, whoever brings it in; a second catcher gets nothing.
    void Get();
    void SetValue(float value);
    void RandomRotationAndScale();
    bool Taken() const { return taken; }

private:
    bool taken = false;
};

/// A pocket of gasoline, water or biogas that the liquid collector drains.
class LiquidMineralContainer : public Component {
public:
    enum class LiquidType { gasoline, water, biogas };

    float liquidValueTotal = 1;
    float liquidValueCurrent = 1;
    Ref<Node> liquid;
    float liquidPercent = 1;
    float liquidYposA = 0;
    float liquidYposB = -1;
    Ref<PolygonCollider> holeCollider;
    Ref<BoxCollider> liquidCollider;
    LiquidType thisLiquidType = LiquidType::gasoline;

    void UpdateLuquidLevel();
    void ExtractLiquid();
    void RandomShapeRotation();
    void GetColor();
};

/// Five units of charge for the truck that drives over it.
class GasolineBottle : public Component {
public:
    void Get();
};

/// A whole number of degrees in [-180, 180).
float RandomWholeAngle();
