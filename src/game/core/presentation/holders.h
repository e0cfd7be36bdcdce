#pragma once

// Colours, curves and sprites that many parts of the game share. Every scene has them, from Managers/presentation.

#include "engine/base/curve.h"
#include "engine/scene/component.h"

class Sprite;

class ColorManager : public Component {
public:
    static inline Ref<ColorManager> instance;

    Gradient tileColorGradient;
    Color earthColor, goldColor, diamondColor, coalColor, stoneColor, earthDeepColor, gasolineColor, waterColor,
        biogasColor;
    Color groundColorYellow, groundColorRed, iceGroundColorA, iceGroundColorB, swampGroundColorA, swampGroundColorB,
        gobiGroundColorA, gobiGroundColorB;
    Color relicNormalColor, relicGoldenColor, relicRainbowColor;
    Color upgradeContainerMoneyEnoughColor, upgradeContainerMoneyNotEnoughColor, upgradeContainerFreeColor,
        upgradeContainerSevenTimePassColor, markChoosenColor, markNotChoosenColor;

    void OnCreate() override { instance = this; }
    Color GetTileColorByLife(float life) const { return tileColorGradient.Evaluate((life - 0.4f) / 10); }
};

class CurveManager : public Component {
public:
    static inline Ref<CurveManager> instance;

    /// How far a monster has lunged, over its attack timer.
    Curve monsterAttackPosCurve;

    void OnCreate() override { instance = this; }
};

class SpriteManager : public Component {
public:
    static inline Ref<SpriteManager> instance;

    /// The surface mode's gold: worth less than 5, less than 10, and more.
    Ref<Sprite> goldSpriteA, goldSpriteB, goldSpriteC;

    void OnCreate() override { instance = this; }
};

/// The parent of all life bars.
class LifeSliderManager : public Component {
public:
    static inline Ref<LifeSliderManager> instance;

    void OnCreate() override { instance = this; }
};
