#pragma once

#include "engine/scene/component.h"

class TileSingle;

/// What happens around a tile that opens: its neighbours are revealed, air pockets flood, and it is counted.
class TilesManager : public Component {
public:
    static inline Ref<TilesManager> instance;

    Ref<Node> exposedTileSinglesRoot;  ///< The parent of every revealed tile.
    int tilesDestroyedCount = 0;

    void OnCreate() override { instance = this; }

    /// Reveals the tile's neighbours. From an air tile, the pocket then opens ring by ring.
    void ExplorationTile(Ref<TileSingle> tile);
    /// Removes a tile that has broken.
    void DestroyTile(Ref<TileSingle> tile);
    void TileDestroyedDropCoin(Vec3 position);

private:
    Routine ExplorationAirTile(std::vector<Ref<TileSingle>> ring);
};
