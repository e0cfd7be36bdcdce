/*
 * Runs two gifts that wait near the truck until they burst. The egg hatches when its countdown
 * runs out; the box sinks a little each frame and opens when it is reached. Both end in Burst,
 * which shows the effect, plays the sound and destroys the node, and then pay out according to
 * their kind.
 */
#include "game/progression/relics/relic_gifts.h"

#include "engine/anim/tween.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/mining/robot/miner_robot.h"
#include "game/progression/money/money_manager.h"
#include "game/truck/miner_truck.h"
#include "game/ui_round/hud/main_canvas.h"

COMPONENT(GoldenEgg, Component, FIELDS(timer, incubationTimerText));
COMPONENT(SupplyBox, Component, FIELDS(thisSupplyBoxType, opened, parachute), OPERATIONS(SetSupplyBoxType));

namespace {

constexpr float incubationTime = 30;
constexpr int nuggetsInEgg = 20;
constexpr int nuggetsInBox = 10;
constexpr float restingHeight = 0.5f;

void Burst(Node& gift, std::string_view sound) {
    Spawn("Effects/treasureBurst", gift.Position());
    AudioManager::instance->PlayClip(sound);
    gift.Destroy();
}

}  // namespace

void GoldenEgg::OnStart() {
    timer = incubationTime;
    incubationTimerText = GetInChildren<WorldText>();
}

void GoldenEgg::OnStep() {
    timer -= Time::Delta();
    // lround takes 0.5 up to 1, and anything lower is blanked, so the label never reads 0.
    incubationTimerText->text = timer < 0.5f ? "" : std::to_string(std::lround(timer));
    if (timer >= 0) return;
    Burst(*node, "Audio/Monster/hatch");
    MoneyManager::instance->SpawnGoldAndDiamonds(Position(), nuggetsInEgg);
}

void SupplyBox::OnStep() {
    if (Position().y > restingHeight) {
        node->Move(-Axis::up * Time::Delta());
    } else if (parachute) {
        // The exchange empties `parachute`, so the shrinking starts once and not on each later
        // step.
        TweenScale(std::exchange(parachute, nullptr), 0, 0.6f);
    }
    // Landing is not required: a robot within 2 units opens the box in mid-air.
    const bool reached =
        Distance(Position(), MinerTruck::Where()) < 3 || Distance(Position(), MinerRobot::instance->Position()) < 2;
    if (reached && !std::exchange(opened, true)) Open();
}

void SupplyBox::Open() {
    Burst(*node, "Audio/OpenBox/openBoxC");
    if (thisSupplyBoxType == SupplyBoxType::Three) {
        MainCanvas::instance->SpawnSupplyBoxOpenedOptionsPanel();
    } else if (thisSupplyBoxType == SupplyBoxType::Normal) {
        MoneyManager::instance->SpawnGoldAndDiamonds(Position(), nuggetsInBox);
        GameManager::instance->FindTreasureMineralOfRelic(0);
    }
}
