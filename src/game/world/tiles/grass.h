#pragma once

#include "engine/scene/component.h"

class Sprite;
class SpriteRenderer;

/// A tuft on the wall of a tunnel.
class TileGrass : public Component {
public:
    enum class GrassType { Bottom, Top };

    GrassType thisGrassType = GrassType::Bottom;
    Ref<Sprite> bottomGrassSprite, topGrassSprite, bottonGrassFlowerSprite;
    Ref<SpriteRenderer> grassSpriteRenderer;

    void OnStart() override;
    void RendererGrass();
};

/// Every few seconds, lets some of the bare tunnel walls sprout.
class GrassGrowManager : public Component {
public:
    static inline Ref<GrassGrowManager> instance;

    Ref<Node> exposedTilesRoot;
    float growTimer = 0;

    void OnCreate() override { instance = this; }
    void OnStep() override;
    void GrassGrow();
};
