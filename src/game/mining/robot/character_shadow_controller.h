#pragma once

#include "engine/scene/component.h"

class TileSingle;

/// Lays a copy of `shadowTilePrefab` on every tile that the robot's lamp reaches.
class CharacterShadowController : public Component {
public:
    std::vector<Ref<TileSingle>> surroundingTileSingleList;
    LayerMask tileLayer;
    std::vector<Ref<Node>> shadowTilesList;
    Ref<Node> shadowTilePrefab;

    void OnLateFrame() override;

private:
    void FindTilesInSight();
};
