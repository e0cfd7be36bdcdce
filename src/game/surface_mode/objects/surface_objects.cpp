/*
 * Gives the things lying in the strips their random look and their effect when hit, caught or
 * drained. Whoever spawns an object calls its randomising and colouring methods, while OnStart
 * fills in values that depend on its kind. Payouts go straight to MoneyManager or Tank when those
 * exist, and stones and minerals also raise a text label. Colours come from ColorManager and gold
 * sprites from SpriteManager.
 */
#include "game/surface_mode/objects/surface_objects.h"

#include <fmt/core.h>

#include "engine/anim/tween.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/presentation/holders.h"
#include "game/progression/money/money_manager.h"
#include "game/surface_mode/rising_text.h"
#include "game/surface_mode/truck/tank.h"

COMPONENT(Stone, Component, FIELDS(thisStoneEnum, shape, texture, stoneLife, idlePos),
          OPERATIONS(Hitted, RandomShapeAndRotation));
COMPONENT(Earth, Component, FIELDS(), OPERATIONS(RandomSizeAndRotation));
COMPONENT(Ice, Component, FIELDS());
COMPONENT(Mineral, Component, FIELDS(thisMineralType, mineralValue, spriteRenderer),
          OPERATIONS(Get, RandomRotationAndScale));
COMPONENT(LiquidMineralContainer, Component,
          FIELDS(liquidValueTotal, liquidValueCurrent, liquid, liquidPercent, liquidYposA, liquidYposB, holeCollider,
                 liquidCollider, thisLiquidType),
          OPERATIONS(UpdateLuquidLevel, ExtractLiquid, RandomShapeRotation, GetColor));
COMPONENT(GasolineBottle, Component, FIELDS(), OPERATIONS(Get));

float RandomWholeAngle() { return static_cast<float>(Random::Int(-180, 180)); }

void Stone::OnStart() {
    // Replaces whatever stoneLife held before the start: ten knocks for plain stone, three for
    // ice.
    stoneLife = thisStoneEnum == StoneEnum::Stone ? 10 : 3;
    // The resting place that BackToIdlePos returns to; a stone moved after its start would jump
    // back here on the next knock.
    idlePos = Position();
}

void Stone::Hitted() {
    if (--stoneLife <= 0) {
        stoneLife = 0;
        node->Destroy();
    }
    // Chosen after the count went down, so the knock that brings the life to 0 plays the crumbling
    // sound.
    AudioManager::instance->PlayClip(stoneLife > 0 ? "Audio/Surface/stoneKnock" : "Audio/TileDestroyed/crumble_2");
    ShakePosition(node, 0.25f, 0.075f, 30, 3);
    Run(BackToIdlePos());
    RisingText("Prefab/stoneHittedValueText", Position(), "-1", 1, 1, 1);
}

Routine Stone::BackToIdlePos() {
    // As long as the shake in Hitted, so an offset the shake leaves behind is not carried into the
    // next knock.
    co_await Seconds(0.25f);
    SetPosition(idlePos);
}

void Stone::RandomShapeAndRotation() {
    // Grows with distance from y = 0, so the stone must already be in place. At y = -20 the factor
    // is 4, giving 0.9 to 1.5.
    const float size = 0.3f * Random::Real(0.75f, 1.25f) * std::abs(Position().y / 5);
    shape->node->SetLocalScale(size);
    // Only the shape's node is scaled, so the collider on the stone itself needs its radius set to
    // half the size separately.
    if (const auto body = Get<CircleCollider>()) body->radius = 0.5f * size;
    shape->node->SetLocalAngle(RandomWholeAngle());
}

void Stone::SetColor(Color color) { texture->color = color; }

void Earth::RandomSizeAndRotation() {
    node->SetLocalScale(Random::Real(0.85f, 1.5f));
    node->SetLocalAngle(RandomWholeAngle());
}

void Mineral::OnCreate() {
    if (!spriteRenderer) spriteRenderer = GetInChildren<SpriteRenderer>();
}

void Mineral::OnStart() {
    node->SetLocalAngle(RandomWholeAngle());
    // The upper bound is not drawn: diamonds are worth 2 to 5 and heavy gold 10 to 19. For these
    // two types this overrides an earlier SetValue.
    if (thisMineralType == MineralType::Diamond) mineralValue = static_cast<float>(Random::Int(2, 6));
    if (thisMineralType == MineralType::HeavyGold) mineralValue = static_cast<float>(Random::Int(10, 20));
}

void Mineral::Get() {
    // The node lives on for a tenth of a second after being taken, and this flag stops a second
    // payout in that time.
    if (taken) return;
    taken = true;
    const ColorManager& colors = *ColorManager::instance;
    const int whole = static_cast<int>(mineralValue);
    // Stays null for uranium and rock, which pay nothing, and their label then keeps the
    // template's colour.
    const Color* tone = nullptr;
    switch (thisMineralType) {
        case MineralType::Diamond:
            tone = &colors.diamondColor;
            if (MoneyManager::instance) MoneyManager::instance->AddDiamond(whole);
            AudioManager::instance->PlayClip("Audio/Pickup/diamond");
            break;
        case MineralType::Coal:
            tone = &colors.coalColor;
            // A fixed charge; mineralValue plays no part in it.
            if (Tank::instance) Tank::instance->AddBatteryEnergy(5);
            break;
        case MineralType::Gold:
        case MineralType::HeavyGold:
            tone = &colors.goldColor;
            if (MoneyManager::instance) MoneyManager::instance->AddGold(whole);
            AudioManager::instance->PlayClip("Audio/Pickup/coin");
            break;
        case MineralType::Uranium:
        case MineralType::Rock: AudioManager::instance->PlayClip("Audio/Pickup/nugget", 0.6f); break;
    }
    mineralValue = std::nearbyint(mineralValue);
    RisingText("Prefab/getMineralText", Position(), fmt::format("{}", mineralValue), 2, 3, 3, tone);
    SetActive(false);
    node->DestroyAfter(0.1f);
}

void Mineral::SetValue(float value) {
    mineralValue = value;
    // Other types keep the value but not the look, which is tied to gold's three sprites.
    if (thisMineralType != MineralType::Gold) return;
    if (spriteRenderer && SpriteManager::instance) {
        const SpriteManager& sprites = *SpriteManager::instance;
        spriteRenderer->sprite = value < 5    ? sprites.goldSpriteA
                                 : value < 10 ? sprites.goldSpriteB
                                              : sprites.goldSpriteC;
    }
    // The size starts over at each multiple of five, where the sprite also changes up to 10. A
    // value of 7 shows goldSpriteB at 2 * 0.05 + 0.125 = 0.225.
    node->SetLocalScale(std::fmod(value, 5.f) * 0.05f + 0.125f);
}

void Mineral::RandomRotationAndScale() {
    node->SetLocalAngle(RandomWholeAngle());
    // Multiplies the present scale, so a second call builds on the first.
    node->SetLocalScale(node->LocalScale() * Random::Real(0.5f, 1.5f));
}

void LiquidMineralContainer::UpdateLuquidLevel() {
    liquidPercent = liquidValueCurrent / liquidValueTotal;
    // Runs from liquidYposB when empty to liquidYposA when full: at a quarter full, with the
    // default ends -1 and 0, the liquid sits at -0.75. Only the position is clamped; liquidPercent
    // keeps the raw ratio, and liquidValueTotal must not be zero.
    liquid->SetLocalPosition({0, liquidYposB + Clamp01(liquidPercent) * (liquidYposA - liquidYposB), 0});
}

void LiquidMineralContainer::ExtractLiquid() {
    // Meant to be called once per step: a full pocket of 1 lasts about ten seconds.
    liquidValueCurrent -= 0.1f * Time::step;
    UpdateLuquidLevel();
}

void LiquidMineralContainer::RandomShapeRotation() { holeCollider->node->SetLocalAngle(RandomWholeAngle()); }

void LiquidMineralContainer::GetColor() {
    // Containers may ask for a colour before the manager has registered itself; the one found here
    // is stored for later users too.
    if (!ColorManager::instance) ColorManager::instance = FindInScene<ColorManager>();
    const ColorManager& colors = *ColorManager::instance;
    Color tone = Color{0, 0, 0, 1};
    switch (thisLiquidType) {
        case LiquidType::gasoline: tone = colors.gasolineColor; break;
        case LiquidType::water: tone = colors.waterColor; break;
        case LiquidType::biogas: tone = colors.biogasColor; break;
    }
    // The hole takes the liquid's tone with all four channels halved, so it is darker and half as
    // opaque as the liquid.
    if (const auto pocket = holeCollider->Get<SpriteRenderer>())
        pocket->color = Color{tone.r * 0.5f, tone.g * 0.5f, tone.b * 0.5f, tone.a * 0.5f};
    if (const auto body = liquidCollider->Get<SpriteRenderer>()) body->color = tone;
}

void GasolineBottle::Get() {
    node->Destroy();
    if (Tank::instance) Tank::instance->AddBatteryEnergy(5);
}
