/*
 * Keeps a small map picture of the underground with one pixel per cell. CreatMapTexture takes its
 * size from NoiseMapReader, whose world size must be set by then, and starts it all in fog; later
 * calls colour single cells and track the robot.
 */
#include "game/world/tiles/ground_tiles_map_manager.h"

#include "engine/render/texture.h"
#include "game/world/level/noise_map_reader.h"

COMPONENT(GroundTilesMapManager, Component,
          FIELDS(mapWidth, mapHeight, lastPlayerPosX, lastPlayerPosY, mapTexture, sprite, fogTileColor, stoneTileColor,
                 goldenTileColor, diamondTileColor, earthTileColor));

GroundTilesMapManager::GroundTilesMapManager() = default;
GroundTilesMapManager::~GroundTilesMapManager() = default;

void GroundTilesMapManager::CreatMapTexture() {
    mapWidth = NoiseMapReader::instance->worldWidth;
    mapHeight = NoiseMapReader::instance->worldHeight;
    UpdateTexture();
}

void GroundTilesMapManager::UpdateTexture() {
    picture = std::make_unique<Texture>(mapWidth, mapHeight, TextureFilter::Point);
    picture->Fill(fogTileColor);
    // Renewed with the picture, since the assignment above destroys the old texture.
    mapTexture = picture.get();
    sprite = picture->MakeSprite();
}

void GroundTilesMapManager::RenderPointColor(Vec2 pos, Color color) {
    // Rows count downward but pixels upward: at height 100, row 0 goes to pixel row 99. Calls
    // before the picture exists are dropped.
    if (picture) picture->SetPixel(TruncateToInt(pos.x), mapHeight - 1 - TruncateToInt(pos.y), color);
}

void GroundTilesMapManager::ShowPlayerPos(int posX, int posY) {
    // Shifts x from the world's centre to the left edge: at width 100, x = -50 is column 0.
    const auto paint = [this](int x, int y, Color color) { RenderPointColor(Vec2(x + mapWidth / 2, y - 1), color); };
    // The old cell goes first, so a robot that has not moved still ends up green.
    paint(lastPlayerPosX, lastPlayerPosY, Color::white);
    paint(posX, posY, Color::green);
    lastPlayerPosX = posX;
    lastPlayerPosY = posY;
}
