/*
 * Releases glowing points one by one from a dug flower and turns each into a gain in a character
 * value. FlowerTile clones its template at intervals. Each clone rolls its kind at the start,
 * drifts, bends towards the robot and, when close, shows a text, plays a sound and adds one to the
 * value. The kinds table ties the enum to colour, text and the method that adds.
 */
#include "game/world/tiles/flower_tile.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/levels/run_holders.h"
#include "game/core/localisation/localisation_system.h"
#include "game/core/presentation/floating_text.h"
#include "game/mining/robot/miner_robot.h"

COMPONENT(FlowerPoint, Component, FIELDS(thisPointEnum, dir, speed, timer, trail, got));
COMPONENT(FlowerTile, Component, FIELDS(flowerPointPrefab, pointsCount));

namespace {

struct PointKind {
    Color color;
    const char* textKey;
    // A pointer to the method that raises this value; Catch calls it on the CharacterDataManager
    // instance.
    void (CharacterDataManager::*add)(float);
};

/// In the order of PointEnum.
constexpr PointKind kinds[] = {
    {Color::red, "strength", &CharacterDataManager::AddStrength},
    {Color::yellow, "speed", &CharacterDataManager::AddSpeed},
    {Color::blue, "lucky", &CharacterDataManager::AddLucky},
};

}  // namespace

void FlowerPoint::OnStart() {
    dir = Normalized(Random::InSquare(1));
    const float roll = Random::Value();
    // Near-equal thirds: 0.2 gives Strength, 0.5 Speed and 0.9 Lucky.
    thisPointEnum = roll < 0.33f ? PointEnum::Strength : roll < 0.66f ? PointEnum::Speed : PointEnum::Lucky;
    if (trail) trail->SetColor(kinds[size_t(thisPointEnum)].color);
}

void FlowerPoint::OnStep() {
    if (got) return;
    const Vec3 robot = MinerRobot::instance->Position();
    node->Move(dir * (Time::Delta() * speed));
    // The pull grows with flight time: a step turns dir a tenth of the way after 1 second and half
    // of it after 5. So the point drifts first and homes in later.
    dir = Lerp(dir, Normalized(robot - Position()), timer * 0.1f);
    timer += Time::Delta();
    // Nothing is caught in the first second, so a point released right beside the robot still gets
    // to fly.
    if (timer > 1 && Distance(robot, Position()) < 0.5f) Catch();
}

void FlowerPoint::Catch() {
    // Stops OnStep, which would otherwise catch the point again during the second its node still
    // lives.
    got = true;
    Get<SpriteRenderer>()->SetEnabled(false);
    node->DestroyAfter(1);
    if (trail) {
        // Detached so that the trail fades on its own time, apart from the hidden point.
        trail->node->SetParent({});
        trail->node->DestroyAfter(0.5f);
    }
    const PointKind& kind = kinds[size_t(thisPointEnum)];
    TextEffect::Show("+1 " + LocalisationSystem::GetLocalisedValue(kind.textKey), Position());
    AudioManager::instance->PlayClip("Audio/Pickup/experience");
    (*CharacterDataManager::instance.*kind.add)(1);
}

Routine FlowerTile::Bloom() {
    // The template itself must not fly; each clone is switched on only after it has been placed.
    flowerPointPrefab->SetActive(false);
    for (int i = 0; i < pointsCount; ++i) {
        const Ref<FlowerPoint> point = Clone(flowerPointPrefab, {});
        point->SetPosition(Position());
        point->SetActive(true);
        co_await Seconds(0.2f);
    }
    // With 5 points the release takes about 1 second, so the node lasts about 2 in all.
    node->DestroyAfter(1);
}
