/*
 * Runs a nugget as a state machine, which OnStep advances and Become switches. An idle nugget
 * waits for the robot, flies to it, drops into the bag from above and then either spills back into
 * the world or is sent to the truck. Payment falls at the start of the truck flight, not at its
 * end, and truckGotMineral limits it to one until OnEnable clears the flag for the next use. In
 * the two flying states the code moves the node itself; in the others the body is dynamic.
 */
#include "game/mining/minerals/mineral_single.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/data_manager.h"
#include "game/core/levels/run_holders.h"
#include "game/core/pools/pool_managers.h"
#include "game/core/presentation/floating_text.h"
#include "game/core/presentation/holders.h"
#include "game/mining/minerals/miner_robot_bag.h"
#include "game/mining/robot/miner_robot.h"
#include "game/progression/money/money_manager.h"
#include "game/truck/miner_truck.h"
#include "game/ui_round/tutorial/open_scene_events_manager.h"
#include "game/world/level/level_map_data_so.h"

COMPONENT(MineralSingle, Component,
          FIELDS(thisMinetralValueType, goldMinerals, diamondMinerals, thisMineralType, thisMineralState, rigibody,
                 timer, truckGotMineral),
          OPERATIONS(SetRandomType, SetTypeToGold, SetTypeToDiamond, MoveToTruck));

namespace {

constexpr float pickUpRange = 1.5f;
constexpr float flightSpeed = 3;
constexpr float scaleInBag = 0.65f;
constexpr int crystalWorth = 5;
/// Caves and hidden rooms lie far below the tiles, where the world's ends do not hold.
constexpr float belowTheWorld = -100;

bool RobotIsAboard() { return GameManager::instance->thisGameState == GameState::TankMoving; }

}  // namespace

Ref<MineralSingle> MineralSingle::Of(const Collider& collider) {
    const Ref<Node> parent = collider.node->Parent();
    return parent ? parent->Get<MineralSingle>() : nullptr;
}

void MineralSingle::OnCreate() {
    rigibody = Get<Body>();
    // Inactive children are searched too, so a collider that is switched off at creation is still
    // found.
    collider = GetInChildren<Collider>(Inactive::Include);
}

void MineralSingle::OnEnable() {
    Become(MineralState::Idle);
    rigibody->Freeze(false);
    timer = 0;
    truckGotMineral = false;
}

void MineralSingle::Become(MineralState state) {
    thisMineralState = state;
    const bool flies = state == MineralState::MovingToBag || state == MineralState::MoveToTruck;
    const bool bagged = state == MineralState::DropingToBag;
    // A static body is not pulled by gravity, which would work against the steps that FlyToBag and
    // FlyToTruck make. As a trigger, its collider also pushes nothing aside on the way.
    rigibody->type = flies ? BodyType::Static : BodyType::Dynamic;
    collider->SetTrigger(flies);
    // The bag passes through rock, and so must what lies in it.
    collider->SetLayer(Layer::Named(bagged ? "BaggedMineral" : "Mineral"));
    const Ref<Node> parent = node->Parent();
    // Dividing by the parent's scale gives the same world size under any parent: in a bag of scale
    // 2, the local scale is 0.65 / 2 = 0.325. The parent must therefore be set before Become is
    // called.
    node->SetLocalScale((bagged ? scaleInBag : 1) / (parent ? parent->WorldScale().y : 1));
}

void MineralSingle::RenderMineral() {
    // A low roll is a good one.
    float roll = Random::Value();
    // A value of 2, for example, turns a roll of 0.3 into 0.15 and so doubles the chance of a
    // better grade.
    if (DataManager::instance->miningBetterMineralLevel > 0) roll /= DataManager::instance->miningBetterMineralValue;
    // Where no level is played, as in the earlier underground, every nugget is an ordinary one.
    const Ref<LevelMapDataSO> level = GameManager::instance->currentLevelMapData();
    const float great = level ? level->greatMineralChance : 0, good = level ? level->goodMineralChance : 0;
    // With a great chance of 0.1 and a good chance of 0.3, rolls below 0.1 are Great, those from
    // there to below 0.4 are Good and the rest are Normal. Excellent is not rolled.
    thisMinetralValueType = roll < great          ? MineralValueType::Great
                            : roll < great + good ? MineralValueType::Good
                                                  : MineralValueType::Normal;
    const auto grade = static_cast<size_t>(thisMinetralValueType);
    // The grade is the index of the picture, and diamondMinerals must be at least as long as
    // goldMinerals. A Crystal shows neither kind.
    for (size_t i = 0; i < goldMinerals.size(); ++i) {
        goldMinerals[i]->SetActive(i == grade && thisMineralType == MineralType::Gold);
        diamondMinerals[i]->SetActive(i == grade && thisMineralType == MineralType::Diamond);
    }
}

void MineralSingle::SetRandomType() { Random::Chance(0.5f) ? SetTypeToDiamond() : SetTypeToGold(); }

void MineralSingle::SetTypeToGold() {
    // The type comes first because RenderMineral chooses the picture by it. Each call also rolls a
    // new grade.
    thisMineralType = MineralType::Gold;
    RenderMineral();
}

void MineralSingle::SetTypeToDiamond() {
    thisMineralType = MineralType::Diamond;
    RenderMineral();
}

void MineralSingle::OnStep() {
    switch (thisMineralState) {
        case MineralState::Idle: return WaitForRobot();
        case MineralState::MovingToBag: return FlyToBag();
        case MineralState::DropingToBag:
            if (Position().y < MinerRobotBag::instance->Position().y - 0.5f) SpillFromBag();
            return;
        case MineralState::DropOut:
            // For 2 s the nugget ignores the robot. Without this pause a spilled one, which is put
            // at the robot's own position, would soon fly straight back to the bag.
            if ((timer += Time::step) > 2) {
                timer = 0;
                Become(MineralState::Idle);
            }
            return;
        case MineralState::MoveToTruck: return FlyToTruck();
    }
}

void MineralSingle::WaitForRobot() {
    KeepWithinReach();
    const MinerRobot& robot = *MinerRobot::instance;
    // The timer runs only while the robot is in range, as the distance test comes first and cuts
    // the sum short. It keeps its value when the robot leaves, so short visits add up to the 0.25
    // s.
    if (Distance(Position(), robot.Position()) > pickUpRange || (timer += Time::step) <= 0.25f) return;
    // In these cases the nugget skips the bag and is paid for at once.
    if (RobotIsAboard() || robot.closeEnough) return MoveToTruck();
    timer = 0;
    Become(MineralState::MovingToBag);
}

void MineralSingle::KeepWithinReach() {
    // Neither the truck nor the robot passes the world's ends, where a boss's fan of nuggets may land and insects shot
    // from the truck at an end drop theirs: out there they would pile up, out of reach, for the rest of the run.
    const auto truck = MinerTruck::instance;
    if (!truck || Position().y < belowTheWorld) return;
    const Vec3 within = truck->FixPos(Position());
    // Without this return, nuggets within the ends would lose their sideways speed at every step.
    if (within.x == Position().x) return;
    SetPosition(within);
    rigibody->velocity.x = 0;
}

void MineralSingle::FlyToBag() {
    const Vec3 robot = MinerRobot::instance->Position();
    node->Move(Normalized(robot - Position()) * Time::step * flightSpeed);
    const float distance = Distance(Position(), robot);
    // Boarding is tested first, so it wins even over a nugget that has just arrived. The timer is
    // cleared because DropOut counts its 2 s with it.
    if (RobotIsAboard()) {
        timer = 0;
        Become(MineralState::DropOut);
    } else if (distance < 0.2f) {
        DropIntoBag();
    } else if (distance > pickUpRange) {
        // The robot has outrun the nugget, which goes back to waiting and must see out the full
        // 0.25 s again.
        DropFromBag();
    }
}

void MineralSingle::DropIntoBag() {
    MinerRobotBag& bag = *MinerRobotBag::instance;
    SetPosition(bag.Position() + Vec3(Random::Spread(0.5f), 2, 0));
    node->SetAngle(Random::Int(-1, 1) * 45);
    node->Snap();
    bag.MineralEnterBag(this);
    Become(MineralState::DropingToBag);
    AudioManager::instance->PlayClip("Audio/Pickup/nugget");
}

void MineralSingle::SpillFromBag() {
    MinerRobotBag::instance->MineralExitBag(this);
    Become(MineralState::DropOut);
    SetPosition(MinerRobot::instance->Position());
    node->Snap();
    // The speed gained while tumbling in the bag would otherwise carry on from the new position.
    rigibody->velocity = {};
}

void MineralSingle::MoveToTruck() {
    // At the top of the scene nothing can hide it, which would make it a fresh nugget when it is shown again.
    MinerRobotBag::instance->MineralExitBag(this);
    node->SetParent(nullptr);
    Become(MineralState::MoveToTruck);
    // This releases a nugget that AwaitTruckAt left hanging, so for a delivery MoveToTruck runs
    // twice: once to pay and once to let go.
    rigibody->Freeze(false);
    timer = 0;
    TruckGetMineral();
}

void MineralSingle::AwaitTruckAt(Vec3 position) {
    SetPosition(position);
    node->Snap();
    MoveToTruck();
    // Freezing must come last, as MoveToTruck unfreezes the body. FlyToTruck does nothing until it
    // is unfrozen again.
    rigibody->Freeze(true);
}

void MineralSingle::FlyToTruck() {
    if (rigibody->freezePosition) return;
    const Vec3 way = MinerTruck::Where() - Position();
    node->Move(Normalized(way) * Time::step * flightSpeed);
    if (Length(way) >= 0.5f) return;

    const Ref<PoolObject> item = Get<PoolObject>();
    // A nugget that did not come from a pool has nowhere to return to, so it is destroyed.
    if (!item) return node->Destroy();
    // MoveToTruck took the nugget out of its parent, so it goes back under the pool's root before
    // its release.
    node->SetParent(ObjectPoolManager::instance->mineralSingleRoot);
    item->ReleaseFast();
}

int MineralSingle::Worth() const {
    if (thisMineralType == MineralType::Crystal) return crystalWorth;
    const float quality = LabsDataTemporary::instance->planetResearchMineralQuality;
    // Each grade doubles the worth. With a quality of 2, a draw of 2.3 rounds to 2, and a Great
    // nugget shifts that by two places to 8; a level multiplier of 1.5 then makes it 12.
    const int worth = RoundToInt(Random::Real(quality - 0.5f, quality + 0.5f))
                      << static_cast<int>(thisMinetralValueType);
    return TruncateToInt(GameManager::instance->currentLevelMapData()->mineralPriceValueMultiplier * worth);
}

void MineralSingle::TruckGetMineral() {
    // The flag is tested and set in one step, so later calls in the same use pay nothing and show
    // no number.
    if (std::exchange(truckGotMineral, true)) return;
    const int worth = Worth();
    Color color = Color::blue;
    switch (thisMineralType) {
        case MineralType::Gold:
            color = ColorManager::instance->goldColor;
            MoneyManager::instance->AddGold(worth);
            if (auto tutorial = OpenSceneEventsManager::instance) tutorial->AddGoldCount(worth);
            break;
        case MineralType::Diamond:
            color = ColorManager::instance->diamondColor;
            MoneyManager::instance->AddDiamond(worth);
            break;
        case MineralType::Crystal:
            // Crystals pay in gold, but they keep the blue number and are not added to the
            // tutorial's gold count.
            MoneyManager::instance->AddGold(worth);
            AudioManager::instance->PlayClip("Audio/Mineral/crystal");
            break;
    }
    // The number appears 2 units further from the truck than the nugget. In a delivery, whose fan
    // has a radius of 2.25, the numbers fan out at 4.25.
    const Vec3 outward = Normalized(Position() - MinerTruck::Where());
    SingleNumEffect::Show(fmt::format("+{}", worth), Position() + 2.f * outward, color)->SetSize(0.8f);
}
