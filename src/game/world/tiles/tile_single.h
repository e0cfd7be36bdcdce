#pragma once

#include "engine/scene/component.h"

class MineralInTile;
class SpriteRenderer;
class TileSingleDisplay;
class TilesChunk;
class TilesGridChunk;

/// One cell of the underground. It is hidden, and has no collider, until it is revealed; from then on it lies on the
/// layer "Tile" and stays in the world when its chunk is switched off. TileSingleDisplay draws it.
/// A tile of the earlier underground's row (a strip tile) is given its place, type and life by its TilesChunk, and
/// is on no minimap.
class TileSingle : public Component {
public:
    enum class TileTypeEnum { Earth, Stone, Gold, Diamond, Air, HardMineral, Bomb, Flower };

    int xPos = 0;  ///< The world position of its top right corner.
    int yPos = 0;
    int localXPos = 0;  ///< Inside its chunk.
    int localYPos = 0;
    Vec2 globalXYPos;  ///< Its cell in the generator's map.
    float tileMineralValue = 0;
    TileTypeEnum thisTileTypeEnum = TileTypeEnum::Earth;
    Ref<SpriteRenderer> tileSpriteRenderer;        ///< A plain square, seen until the display has chosen a shape.
    std::vector<Ref<TileSingle>> arroundingTiles;  ///< Broken ones stay listed: test with Stands.
    bool showing = false;
    float life = 0;
    float lifeMax = 0;  ///< That of ordinary tiles at its depth, whatever its type.
    bool destroyed = false;
    Color earthColor;
    int mineralsCount = 0;
    Ref<TilesGridChunk> currentTilesGridChunk;
    Ref<TilesChunk> currentTilesChunk;  ///< Only on strip tiles.
    std::vector<Ref<MineralInTile>> mineralInTileList;
    bool showingAir = false;  ///< The flood has reached it.
    bool isMazeStone = false;
    Ref<TileSingleDisplay> tileSingleDisplay;
    bool burned = false;

    void OnCreate() override;
    void OnStart() override;

    bool Is(TileTypeEnum type) const { return thisTileTypeEnum == type; }
    bool IsStripTile() const { return static_cast<bool>(currentTilesChunk); }
    /// Takes damage, and breaks at the end of its life. Stone ignores it until the tools are strong enough.
    void Digged(float damage, bool critDig = false);
    /// Reveals it, once.
    void ShowTile();
    /// Leaves any tile but stone brittle and its neighbours revealed, and may turn earth into ore. Acts once.
    void BurnedByShip();

    void AddArroundingTile(Ref<TileSingle> tile);
    /// Has the display choose its shape again shortly.
    void UpdateTileDisplay();

    void SetTileMineralValue(float value) { tileMineralValue = value; }
    void SetTileTypeByMineralValue();
    void NormalTileBecomeMineralTile();
    void RenderTile();
    void FixTileLife();
    void GetEarthColor();
    void RenderTileColor(Color color);
    void RenderMinerals();
    void SpawnMinerals();
    void EmptyTileDropMineral();

private:
    TileTypeEnum TypeOfCell() const;
    void PaintOnMap();
    float DamageTaken(float damage) const;
    void ShowDamage(float damage, bool critDig) const;
    void Break();
};

/// Whether the tile is still there and unbroken.
inline bool Stands(Ref<TileSingle> tile) { return tile && !tile->destroyed; }
