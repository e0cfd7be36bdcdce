/*
 * Draws the telescope's ranges and marks the tiles that three digging relics act on. The rings are
 * rebuilt only when SpawnRangeLines is called, while the tile marks follow the robot every frame.
 * FindTiles sorts the nearby tiles into one list per relic, and Mark then fits a set of cloned
 * marks to each list. The counts are read from RelicManager, which must exist first.
 */
#include "game/progression/relics/relic_markers.h"

#include "engine/physics/queries.h"
#include "engine/render/line_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "game/mining/robot/miner_robot.h"
#include "game/progression/relics/relic_manager.h"
#include "game/world/tiles/tile_single.h"
#include "game/world/tiles/tile_single_display.h"

COMPONENT(TelescopeRangeDisplayer, Component, FIELDS(rangeLinePrefab, rangeLineList, textMeshPrefab, textMeshList));
COMPONENT(WorkingGlovesController, Component,
          FIELDS(arroundingTileSingleList, helmetTileSingleList, heavyHoeTileSingleList, workingGloveEffectPrefab,
                 helmetEffectPrefab, heavyHoeEffectPrefab, workingGloveEffectList, helmetEffectList,
                 heavyHoeEffectList));

namespace {

constexpr int rings = 4;
constexpr int pointsPerRing = 20;
constexpr float markedArea = 6;

template <class T>
T& AddCopy(std::vector<Ref<T>>& copies, Ref<T> model) {
    // The clone shares the model's parent, so local positions set on it are measured from the same
    // origin. It is switched on here in case the model is hidden.
    copies.emplace_back(Clone(model, model->node->Parent()))->SetActive(true);
    return *copies.back();
}

Vec3 Polar(float radius, float angle) { return RotationZ(angle) * Axis::right * radius; }

}  // namespace

void TelescopeRangeDisplayer::SpawnRangeLines() {
    // The exchange empties the list before the old lines go, so the loop below fills it afresh.
    for (auto line : std::exchange(rangeLineList, {})) line->node->DestroyNow();
    for (auto text : std::exchange(textMeshList, {})) text->node->DestroyNow();
    for (int ring = 0; ring < rings; ++ring) {
        const float radius = 3 + 2 * ring;
        LineRenderer& line = AddCopy(rangeLineList, rangeLinePrefab);
        // Dividing by 19, not 20, puts the first point at 0 degrees and the last at exactly 180,
        // which completes the half circle.
        for (int i = 0; i < pointsPerRing; ++i) line.SetPoint(i, Polar(radius, 180.f * i / (pointsPerRing - 1)));
        WorldText& label = AddCopy(textMeshList, textMeshPrefab);
        // The rings are 2 apart (3, 5, 7, 9), so one unit further out is midway to the next.
        label.node->SetLocalPosition(Polar(radius + 1, 45));
        // Two telescopes label the rings 20, 40, 60 and 80 percent. The count must be raised
        // before this runs, as AddRelic does.
        label.text = fmt::format("+{}%", 10 * RelicManager::instance->telescopeCount * (ring + 1));
    }
}

void WorkingGlovesController::OnCreate() {
    for (auto model : {workingGloveEffectPrefab, helmetEffectPrefab, heavyHoeEffectPrefab}) model->SetActive(false);
}

void WorkingGlovesController::OnFrame() {
    const RelicManager& relics = *RelicManager::instance;
    const bool gloves = relics.workingGlovesCount > 0, helmet = relics.lifesavingHelmetCount > 0,
               hoe = relics.heavyHoeCount > 0;
    // Without any of the relics the search is skipped and the lists go stale, so Mark gets the
    // empty list instead and removes the marks left over.
    if (gloves || helmet || hoe) FindTiles();
    const std::vector<Ref<TileSingle>> none;
    Mark(gloves ? arroundingTileSingleList : none, workingGloveEffectPrefab, workingGloveEffectList);
    Mark(helmet ? helmetTileSingleList : none, helmetEffectPrefab, helmetEffectList);
    Mark(hoe ? heavyHoeTileSingleList : none, heavyHoeEffectPrefab, heavyHoeEffectList);
}

void WorkingGlovesController::FindTiles() {
    for (auto* tiles : {&arroundingTileSingleList, &helmetTileSingleList, &heavyHoeTileSingleList}) tiles->clear();
    const Vec3 robot = MinerRobot::instance->Position();
    for (auto tile : OverlapBox<TileSingle>(robot, Vec2(markedArea))) {
        if (tile->tileSingleDisplay->thisTileType == TileSingleDisplay::TileType::AllDark) continue;
        const Vec3 offset = tile->Position() - robot;
        // A tile at (2, 1) counts as beside the robot. One exactly on a diagonal, such as (2, 2),
        // goes in neither this list nor the next.
        if (std::abs(offset.x) > std::abs(offset.y)) arroundingTileSingleList.push_back(tile);
        // The height keeps its sign, so only tiles above match: (1, 2) does, (1, -2) does not.
        if (std::abs(offset.x) < offset.y) helmetTileSingleList.push_back(tile);
        // Independent of direction, so an Earth tile can carry two marks.
        if (tile->Is(TileSingle::TileTypeEnum::Earth)) heavyHoeTileSingleList.push_back(tile);
    }
}

void WorkingGlovesController::Mark(const std::vector<Ref<TileSingle>>& tiles, Ref<Node> model,
                                   std::vector<Ref<Node>>& marks) {
    // Marks are reused and only the difference is made or destroyed: with 5 marks and 3 tiles, the
    // last two go and the rest are moved.
    for (; marks.size() > tiles.size(); marks.pop_back()) marks.back()->Destroy();
    while (marks.size() < tiles.size()) marks.emplace_back(Clone(model, node))->SetActive(true);
    for (size_t i = 0; i < tiles.size(); ++i) {
        marks[i]->SetPosition(tiles[i]->Position());
        marks[i]->Snap();
    }
}
