/*
 * Turns the robot's input into the look of its flight. OnFrame reads the input from MinerRobot,
 * faces the sprite and switches the jet, while the trail is switched by MinerRobot::SetDigging
 * when digging starts or ends.
 */
#include "game/mining/robot/miner_display.h"

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "game/mining/robot/miner_robot.h"

COMPONENT(MinerDisplay, Component, FIELDS(minerSpriteRenderer, lookingRight, jetpackEffect, squirting, manscriptTrail),
          OPERATIONS(SquirtingBegin, SquirtingOver));

namespace {
constexpr float deadZone = 0.25f;
}

void MinerDisplay::OnStart() { LookRight(); }

void MinerDisplay::OnFrame() {
    const Vec2 input(MinerRobot::instance->horizontalValue, MinerRobot::instance->verticalValue);
    // Facing needs a strong x alone, but the jet goes by the length of the whole input. Input
    // (0.2, 0.2) is about 0.28 long, so the jet runs while the facing stays.
    if (std::abs(input.x) > deadZone && lookingRight != (input.x > 0)) lookingRight ? LookLeft() : LookRight();

    squirting = Length(input) > deadZone;
    if (squirting) jetpackEffect->node->SetUp(input);
    if (squirting != jetpackEffect->Emitting()) squirting ? SquirtingBegin() : SquirtingOver();
}

void MinerDisplay::Look(bool right) {
    lookingRight = right;
    Node& body = *minerSpriteRenderer->node;
    // The abs removes any earlier mirroring, so repeated calls do not flip the sprite back.
    body.SetLocalScale(glm::abs(body.LocalScale()) * Vec3(right ? -1 : 1, 1, 1));
}

void MinerDisplay::SquirtingBegin() { jetpackEffect->Play(); }

void MinerDisplay::SquirtingOver() { jetpackEffect->Stop(); }

void MinerDisplay::DiggingBegin() {
    manscriptTrail->Clear();
    manscriptTrail->emitting = true;
}

void MinerDisplay::DiggingOver() { manscriptTrail->emitting = false; }
