#pragma once

#include "engine/scene/component.h"

class Sprite;
class Texture;

/// The minimap: one pixel for each tile, fogged until it is revealed. Positions are cells of the generator's map;
/// those outside the world paint nothing.
class GroundTilesMapManager : public Component {
public:
    static inline Ref<GroundTilesMapManager> instance;

    int mapWidth = 200;
    int mapHeight = 200;
    int lastPlayerPosX = 0;
    int lastPlayerPosY = 0;
    Ref<Texture> mapTexture;
    Ref<Sprite> sprite;  ///< Empty until the world is generated; it then follows every change.
    Color fogTileColor, stoneTileColor, goldenTileColor, diamondTileColor, earthTileColor;

    GroundTilesMapManager();
    ~GroundTilesMapManager() override;

    void OnCreate() override { instance = this; }

    /// The generator calls this once it knows the world's size.
    void CreatMapTexture();
    /// Starts a fresh, fogged picture.
    void UpdateTexture();
    void RenderPointColor(Vec2 pos, Color color);
    void UpdateEarthPos(Vec2 pos) { RenderPointColor(pos, earthTileColor); }
    void UpdateStonePos(Vec2 pos) { RenderPointColor(pos, stoneTileColor); }
    void UpdateGoldenPos(Vec2 pos) { RenderPointColor(pos, goldenTileColor); }
    void UpdateDiamondPos(Vec2 pos) { RenderPointColor(pos, diamondTileColor); }
    void DestroyTilePos(Vec2 pos) { RenderPointColor(pos, Color::white); }
    /// Moves the robot's mark to (floor(x), -floor(y)) of its world position.
    void ShowPlayerPos(int posX, int posY);

private:
    std::unique_ptr<Texture> picture;
};
