#pragma once

// Drawings that show where a relic acts. They do not apply its bonus.

#include "engine/scene/component.h"

class LineRenderer;
class TileSingle;
class WorldText;

/// Half circles around the truck, labelled with the telescope's bonus between them.
class TelescopeRangeDisplayer : public Component {
public:
    static inline Ref<TelescopeRangeDisplayer> instance;

    Ref<LineRenderer> rangeLinePrefab;
    std::vector<Ref<LineRenderer>> rangeLineList;
    Ref<WorldText> textMeshPrefab;
    std::vector<Ref<WorldText>> textMeshList;

    void OnCreate() override { instance = this; }

    /// Draws them anew for the telescopes held.
    void SpawnRangeLines();
};

/// Marks the tiles around the robot that the working gloves, the helmet and the heavy hoe dig harder.
class WorkingGlovesController : public Component {
public:
    std::vector<Ref<TileSingle>> arroundingTileSingleList, helmetTileSingleList, heavyHoeTileSingleList;
    Ref<Node> workingGloveEffectPrefab, helmetEffectPrefab, heavyHoeEffectPrefab;
    std::vector<Ref<Node>> workingGloveEffectList, helmetEffectList, heavyHoeEffectList;

    void OnCreate() override;
    void OnFrame() override;

private:
    void FindTiles();
    void Mark(const std::vector<Ref<TileSingle>>& tiles, Ref<Node> model, std::vector<Ref<Node>>& marks);
};
