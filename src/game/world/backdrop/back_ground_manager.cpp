/*
 * Fits the planet's backdrop to the size of the current level. On creation it shows just the
 * background of the scene's planet; at start it copies the level's colours, stretches earth, masks
 * and sky over the world, and dresses the mountains and the far surface in the planet's ground
 * pattern. The colours must be copied before the earth and the sky are tinted with them, and the
 * chunk grid and the texture manager must already hold their level and pattern.
 */
#include "game/world/backdrop/back_ground_manager.h"

#include <fmt/core.h>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/world/level/level_map_data_so.h"
#include "game/world/tiles/texture_manager.h"
#include "game/world/tiles/tiles_grid_chunk_manager.h"

COMPONENT(BackGroundManager, Component,
          FIELDS(earthPrefab, earthList, skys, skyDeepColor, skySoftColor, earthColorSoft, earthColorDeep, maskLeft,
                 maskRight, mountainLeft, mountainRight, levelBGs, farSurface));

namespace {

constexpr float rimWidth = 30;

const LevelMapDataSO& Level() { return *TilesGridChunkManager::instance->currentLevelMapDataSO; }
// With 4 chunks on each side and a depth of 6, the world is 80 units wide and 60 deep.
float WorldWidth() { return 20.f * Level().chunkCountHalf; }
float WorldDepth() { return 10.f * Level().chunkCountDepth; }

void PlaceBesideWorld(Node& left, Node& right) {
    // The centre lies half a rim beyond the world's edge: for a width of 80 it is 55, so a rim of
    // 30 covers 40 to 70.
    const Vec3 center((WorldWidth() + rimWidth) / 2, 0, 0);
    left.SetLocalPosition(-center);
    right.SetLocalPosition(center);
}

}  // namespace

void BackGroundManager::OnCreate() {
    const int planet = LevelMapDataSO::PlanetOfScene();
    for (int i = 0; i < std::ssize(levelBGs); ++i) levelBGs[i]->SetActive(i == planet);
}

// The chunk grid has started by now, so the very first picture has the planet's colours.
void BackGroundManager::OnStart() {
    GetColores();
    SetEarchColores();
    SetMaskPosAndScale();
    SetSkys();
    SetMountains();
    SetBottomEarth();
    SetFarSurface();
}

void BackGroundManager::GetColores() {
    earthColorDeep = Level().earthColorDeep;
    earthColorSoft = Level().earthColorSoft;
    skyDeepColor = Level().skyColorDeep;
    skySoftColor = Level().skyColorSoft;
}

void BackGroundManager::SetEarchColores() {
    for (Ref<SpriteRenderer> layer : earthList) layer->node->DestroyNow();
    earthList.clear();
    earthPrefab->SetActive(false);
    const int layers = Level().chunkCountDepth + 1;
    for (int i = 0; i < layers; ++i) {
        const Ref<SpriteRenderer> layer = Clone(earthPrefab, earthPrefab->node->Parent());
        layer->node->name = fmt::format("earth _ {}", i);
        layer->node->SetLocalPosition({0, -10 * i - 5, 0});
        layer->node->SetLocalScale({WorldWidth() + 20, 10, 0});
        // Dividing by the number of layers keeps the last one short of the deep colour: the fifth
        // of five goes 0.8 of the way.
        layer->color = Lerp(earthColorSoft, earthColorDeep, float(i) / layers);
        layer->SetActive(true);
        earthList.push_back(layer);
    }
}

void BackGroundManager::SetMaskPosAndScale() {
    PlaceBesideWorld(*maskLeft, *maskRight);
    // Shifted down by half its height, the mask starts at y = 0; for a depth of 60 it is 90 high
    // and ends 30 below the world.
    const float height = WorldDepth() + 30;
    for (Ref<Node> mask : {maskLeft, maskRight}) {
        for (Ref<SpriteRenderer> sprite : mask->GetAllInChildren<SpriteRenderer>()) {
            sprite->node->SetLocalScale({sprite->node->LocalScale().x, height, 1});
            sprite->node->SetLocalPosition({0, -height / 2, 0});
        }
        mask->Get<BoxCollider>()->SetSize({rimWidth, height});
        mask->Get<BoxCollider>()->SetOffset({0, -height / 2});
    }
}

void BackGroundManager::SetSkys() {
    for (size_t i = 0; i < skys.size(); ++i) {
        skys[i]->node->SetLocalScale({WorldWidth() + 40, skys[i]->node->LocalScale().y, 1});
        skys[i]->color = Lerp(skyDeepColor, skySoftColor, float(i) / skys.size());
    }
}

void BackGroundManager::SetMountains() {
    PlaceBesideWorld(*mountainLeft, *mountainRight);
    const GroundAssetPatternSO& pattern = *TextureManager::instance->currentGroundAssetPattern;
    for (Ref<Node> mountain : {mountainLeft, mountainRight}) {
        mountain->Find("rock")->Get<SpriteRenderer>()->sprite = pattern.cliff;
        mountain->Find("ground")->Get<SpriteRenderer>()->sprite = pattern.farSurface;
    }
}

void BackGroundManager::SetBottomEarth() {
    const Ref<Node> bottom = Spawn("Prefab/bottomEarth", node);
    bottom->SetLocalScale({2 * Level().chunkCountHalf + 4, 1, 1});
    bottom->SetLocalPosition({0, -WorldDepth(), 0});
}

void BackGroundManager::SetFarSurface() {
    farSurface->sprite = TextureManager::instance->currentGroundAssetPattern->farSurface;
    // The size is multiplied by the node's scale, so it is divided by it here: at a scale of 0.5,
    // a width of 80 needs a size of 160.
    farSurface->size = Vec2(WorldWidth(), 1) / farSurface->node->LocalScale().x;
}
