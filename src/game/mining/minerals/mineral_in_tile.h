#pragma once

#include "engine/scene/component.h"

class Sprite;
class SpriteRenderer;

/// The picture of one nugget inside an unbroken tile.
class MineralInTile : public Component {
public:
    Ref<SpriteRenderer> goldMineralSpriteRenderer, diamondMineralSpriteRenderer;
    std::vector<Ref<Sprite>> goldMineralSprites, diamondMineralSprites;

    void ShowGoldMineral();
    void ShowDiamondMineral();
};
