#include "game/surface_mode/fog/fog_of_war.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "game/core/flow/game_manager.h"
#include "game/surface_mode/box/hook.h"
#include "game/surface_mode/box/miner_box.h"

COMPONENT(FogOfWarNew, Component, FIELDS(texture2D, scale, spriteRenderer, holeRadius, timer));
COMPONENT(FogOfWarManager, Component, FIELDS(fogOfWars));

FogOfWarNew::FogOfWarNew() = default;
FogOfWarNew::~FogOfWarNew() = default;

void FogOfWarNew::OnCreate() {
    picture = std::make_unique<Texture>(RoundToInt(scale.x), RoundToInt(scale.y), TextureFilter::Point);
    picture->Fill(Color{0, 0, 0, 1});
    texture2D = picture.get();
    if (!spriteRenderer) spriteRenderer = Get<SpriteRenderer>();
    spriteRenderer->sprite = picture->MakeSprite();
}

void FogOfWarNew::OnStep() {
    if ((timer += Time::step) <= 0.1f) return;
    timer = 0;
    MakeHole();
}

void FogOfWarNew::MakeHole() {
    if (!MinerBox::instance || !Hook::instance) return;
    holeRadius = Hook::instance->ropeLength + 3;
    MakeHole(MinerBox::instance->Position(), holeRadius);
}

void FogOfWarNew::MakeHole(Vec3 worldPos, float radius) {
    if (GameManager::instance->thisGameState != GameManager::GameState::Mining) return;
    const Vec3 sheet = Position();
    if (std::abs(worldPos.x - sheet.x) > 35) return;
    const int width = picture->Width(), height = picture->Height();
    const int cx = std::clamp(RoundToInt(worldPos.x - (sheet.x - 32)), 0, width - 1);
    const int cy = std::clamp(RoundToInt(worldPos.y - sheet.y + 32), 0, height - 1);
    const int reach = CeilToInt(radius);
    for (int i = std::max(cx - reach, 0); i <= std::min(cx + reach, width - 1); ++i) {
        for (int j = std::max(cy - reach, 0); j <= std::min(cy + reach, height - 1); ++j) {
            if (std::abs(i - cx) + std::abs(j - cy) < radius) picture->SetPixel(i, j, Color{0, 0, 0, 0});
        }
    }
}

void FogOfWarManager::OnCreate() {
    for (const Ref<FogOfWarNew>& fog : fogOfWars) fog->SetActive(true);
}
