/*
 * Registers four components that shared code reaches through a static `instance`, set in OnCreate
 * by whichever copy was created last. Their data is read directly, except for tile colours. Those
 * come from GetTileColorByLife, where life 0.4 reads the start of the gradient, 5.4 its middle and
 * 10.4 its end.
 */
#include "game/core/presentation/holders.h"

// Ahead of everything that reads them when it is created.
constexpr int holderOrder = -850;

COMPONENT(ColorManager, Component, ORDER(holderOrder),
          FIELDS(tileColorGradient, earthColor, goldColor, diamondColor, coalColor, stoneColor, earthDeepColor,
                 gasolineColor, waterColor, biogasColor, groundColorYellow, groundColorRed, iceGroundColorA,
                 iceGroundColorB, swampGroundColorA, swampGroundColorB, gobiGroundColorA, gobiGroundColorB,
                 relicNormalColor, relicGoldenColor, relicRainbowColor, upgradeContainerMoneyEnoughColor,
                 upgradeContainerMoneyNotEnoughColor, upgradeContainerFreeColor, upgradeContainerSevenTimePassColor,
                 markChoosenColor, markNotChoosenColor));
COMPONENT(CurveManager, Component, ORDER(holderOrder), FIELDS(monsterAttackPosCurve));
COMPONENT(SpriteManager, Component, ORDER(holderOrder), FIELDS(goldSpriteA, goldSpriteB, goldSpriteC));
COMPONENT(LifeSliderManager, Component, ORDER(holderOrder));
