#pragma once

#include "engine/scene/component.h"

class Sprite;
class SpriteRenderer;

/// Papers the underground with the planet's rock wall, which shows wherever tiles are dug away.
class UnderGroundBGManager : public Component {
public:
    Ref<SpriteRenderer> underGroundBGPrefab;
    std::vector<Ref<SpriteRenderer>> underGroundBGList;  ///< Column by column.
    int widthCount = 0;
    int heightCount = 0;
    float gap = 10;                               ///< The side of one sprite.
    std::vector<Ref<Sprite>> underGroundSprites;  ///< By level index.

    void OnStart() override;

    void GetWidthAndHeightCount();
    void SpawnBGs();
    void SortBGs();
};

/// The darkness that hides the underground where no chunks are shown, with a window in it around the robot.
class UnderGroundMask : public Component {
public:
    Vec3 pos;
    Ref<SpriteRenderer> viewSpriteRenderer;  ///< The robot's light on the rock wall.
    Ref<Node> window;                        ///< Opens once there are tiles behind it.
    Ref<SpriteRenderer> shroud;              ///< The rock's pebbles, tiled, moved only by whole repeats of them.

    void OnStart() override;
    void OnStep() override;

private:
    Vec3 shroudOffset;
};
