/*
 * Keeps two kinds of fog, both written pixel by pixel into a texture the component owns.
 * FogOfWarNew starts opaque and has diamonds cleared out of it, by its own timer around the box or
 * by a caller such as the probe. FogOfWar works the other way, painting opaque circles into a
 * sprite mask and rebuilding the sprite after each hole, driven by the routine in PlayerTest. In
 * both, OnCreate must have made the texture before a hole is cut.
 */
#include "game/surface_mode/fog/fog_of_war.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "game/core/flow/game_manager.h"
#include "game/surface_mode/box/hook.h"
#include "game/surface_mode/box/miner_box.h"

COMPONENT(FogOfWarNew, Component, FIELDS(texture2D, scale, spriteRenderer, holeRadius, timer));
COMPONENT(FogOfWarManager, Component, FIELDS(fogOfWars));
COMPONENT(FogOfWar, Component, FIELDS(fogOfWarTexture, spriteMask, worldScale, pixelScale), OPERATIONS(CreatSprite));
COMPONENT(PlayerTest, Component, FIELDS(fogOfWar, secondryFogOfWar, sightDistance, checkInterval));

// Defined here, where Texture is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete it.
FogOfWarNew::FogOfWarNew() = default;
FogOfWarNew::~FogOfWarNew() = default;

void FogOfWarNew::OnCreate() {
    picture = std::make_unique<Texture>(RoundToInt(scale.x), RoundToInt(scale.y), TextureFilter::Smooth);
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
    // Recomputed on each call, so the opening grows and shrinks with the rope: a length of 8 gives
    // a radius of 11.
    holeRadius = Hook::instance->ropeLength + 3;
    MakeHole(MinerBox::instance->Position(), holeRadius);
}

void FogOfWarNew::MakeHole(Vec3 worldPos, float radius) {
    if (GameManager::instance->thisGameState != GameManager::GameState::Mining) return;
    const Vec3 sheet = Position();
    // The sheet reaches 32 units to each side, so up to 3 units past its edge still count, and the
    // clamp below moves such a centre onto the border column.
    if (std::abs(worldPos.x - sheet.x) > 35) return;
    const int width = picture->Width(), height = picture->Height();
    // One pixel per world unit with the sheet's middle at 32: for a sheet at x 64, a point at x 70
    // falls in column 38.
    const int cx = std::clamp(RoundToInt(worldPos.x - (sheet.x - 32)), 0, width - 1);
    const int cy = std::clamp(RoundToInt(worldPos.y - sheet.y + 32), 0, height - 1);
    const int reach = CeilToInt(radius);
    for (int i = std::max(cx - reach, 0); i <= std::min(cx + reach, width - 1); ++i) {
        for (int j = std::max(cy - reach, 0); j <= std::min(cy + reach, height - 1); ++j) {
            // The loops walk a square and this sum cuts it to a diamond. The test is strict, so
            // radius 6 reaches 5 pixels along each axis.
            if (std::abs(i - cx) + std::abs(j - cy) < radius) picture->SetPixel(i, j, Color{0, 0, 0, 0});
        }
    }
}

void FogOfWarManager::OnCreate() {
    for (const Ref<FogOfWarNew>& fog : fogOfWars) fog->SetActive(true);
}

FogOfWar::FogOfWar() = default;
FogOfWar::~FogOfWar() = default;

void FogOfWar::OnCreate() {
    picture = std::make_unique<Texture>(RoundToInt(pixelScale.x), RoundToInt(pixelScale.y), TextureFilter::Point);
    fogOfWarTexture = picture.get();
    const Vec3 size = node->LocalScale();
    // Takes 100 pixels per unit: 64 pixels on a node scaled by 10 span 6.4 world units.
    worldScale = {picture->Width() / 100.f * size.x, picture->Height() / 100.f * size.y};
    if (!spriteMask) spriteMask = Get<SpriteMask>();
    CreatSprite();
}

// The node's position is the texture's middle. With 64 pixels over 6.4 units, a point one unit to
// the right gives 32 + 10 = 42. The result can lie outside the texture, so callers have to limit
// it.
glm::ivec2 FogOfWar::WorldToPixel(Vec3 position) const {
    const float width = static_cast<float>(picture->Width()), height = static_cast<float>(picture->Height());
    return {RoundToInt(width * 0.5f + (position.x - Position().x) * (width / worldScale.x)),
            RoundToInt(height * 0.5f + (position.y - Position().y) * (height / worldScale.y))};
}

void FogOfWar::MakeHole(Vec3 position, float holeRadius) {
    const glm::ivec2 centre = WorldToPixel(position);
    const int width = picture->Width(), height = picture->Height();
    const int r = RoundToInt(width * holeRadius / worldScale.x);
    for (int i = 0; i < r; ++i) {
        // Half the height of the circle at column i: for r = 20 and i = 12 it is 16. One quarter
        // is computed and mirrored to the other three.
        const int n = RoundToInt(std::sqrt(static_cast<float>(r * r - i * i)));
        for (int s = 0; s < n; ++s) {
            for (const int x : {centre.x + i, centre.x - i}) {
                for (const int y : {centre.y + s, centre.y - s})
                    picture->SetPixel(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1), Color{0, 0, 0, 1});
            }
        }
    }
    CreatSprite();
}

void FogOfWar::CreatSprite() { spriteMask->sprite = picture->MakeSprite(); }

void PlayerTest::OnStart() {
    Run(LookAround());
    // Set once from the starting sightDistance; later changes to that field reach the routine but
    // not this scale.
    if (secondryFogOfWar) secondryFogOfWar->SetLocalScale({sightDistance * 10, sightDistance * 10, 0});
}

Routine PlayerTest::LookAround() {
    while (true) {
        // Cut before the wait, so the first opening does not have to sit out checkInterval.
        fogOfWar->MakeHole(Position(), sightDistance);
        co_await Seconds(checkInterval);
    }
}
