#pragma once

// The black sheet over the underground, opened around the box ten times a second and along the probe's flight.

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

class SpriteMask;
class SpriteRenderer;
class Texture;

class FogOfWarNew : public Component {
public:
    Ref<Texture> texture2D;  ///< Its own, written in place at every hole.
    Vec2 scale{64, 64};      ///< Width and height in pixels, whole numbers.
    Ref<SpriteRenderer> spriteRenderer;
    float holeRadius = 11;
    float timer = 0;

    FogOfWarNew();
    ~FogOfWarNew() override;

    void OnCreate() override;
    void OnStep() override;
    void MakeHole();
    /// A diamond of that radius in pixels, one per unit; only while mining, and clipped to the sheet.
    void MakeHole(Vec3 worldPos, float radius);

private:
    std::unique_ptr<Texture> picture;
};

class FogOfWarManager : public Component {
public:
    std::vector<Ref<FogOfWarNew>> fogOfWars;

    void OnCreate() override;
};

/// The first sheet: a mask whose opaque pixels are the ground seen, cut in circles.
class FogOfWar : public Component {
public:
    Ref<Texture> fogOfWarTexture;
    Ref<SpriteMask> spriteMask;
    Vec2 worldScale;
    Vec2 pixelScale{64, 64};  ///< Width and height in pixels, whole numbers.

    FogOfWar();
    ~FogOfWar() override;

    void OnCreate() override;
    glm::ivec2 WorldToPixel(Vec3 position) const;
    void MakeHole(Vec3 position, float holeRadius);
    void CreatSprite();

private:
    std::unique_ptr<Texture> picture;
};

/// Keeps seeing around itself on the first sheet, at its own pace.
class PlayerTest : public Component {
public:
    Ref<FogOfWar> fogOfWar;
    Ref<Node> secondryFogOfWar;
    float sightDistance = 2;
    float checkInterval = 0.2f;

    void OnStart() override;

private:
    Routine LookAround();
};
