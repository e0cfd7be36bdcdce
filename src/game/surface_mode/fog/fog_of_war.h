#pragma once

// The black sheet over the underground, opened around the box ten times a second and along the probe's flight.

#include <memory>

#include "engine/scene/component.h"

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
