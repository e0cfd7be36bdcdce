/*
 * Runs a slot machine whose window can close while a spin is still being settled. The robot's
 * touch opens the window and pauses the game; a pull then goes through GamblingButton, which
 * checks the gold, and MachineWork, which takes it. The coroutine GamblingEnd rolls the reels,
 * pays out and sets the next price. Gold, price and count live in the game, and the window is only
 * told about them.
 */
#include "game/progression/world_objects/gambling_machine.h"

#include "engine/audio/audio_source.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/bgm_player_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/core/platform/platform_manager.h"
#include "game/mining/robot/miner_robot.h"
#include "game/progression/money/money_manager.h"
#include "game/ui_round/hud/main_canvas.h"
#include "game/ui_round/world_objects/gambling_machine_canvas.h"

COMPONENT(GamblingMachine, Component,
          FIELDS(price, priceHightst, workTime, priceTextMesh, working, rolling, rollingTimer, gamblingMachineCanvas,
                 rollingAudioSource),
          OPERATIONS(SpawnGamblingMachineCanvas, SetPrice, GamblingButton, MachineWork));

void GamblingMachine::OnStart() {
    price = 2;
    workTime = 0;
    working = true;
    priceTextMesh->order = -5;
}

void GamblingMachine::OnFrame() {
    // The reels change on every third frame: the counter passes 1 and 2, and at 3 it starts over.
    // The digits, 0 to 9, are only for show, since GamblingEnd draws the result separately.
    if (!rolling || ++rollingTimer <= 2) return;
    rollingTimer = 0;
    if (const auto window = Window())
        window->SetSlotTexts({Random::Int(0, 10), Random::Int(0, 10), Random::Int(0, 10)});
}

void GamblingMachine::OnTriggerEnter(Collider& other) {
    if (!working || !other.Get<MinerRobot>() || Window()) return;
    SpawnGamblingMachineCanvas();
    SetPrice();
}

void GamblingMachine::SpawnGamblingMachineCanvas() {
    gamblingMachineCanvas = Spawn<GamblingMachineCanvas>(
        PlatformManager::IsMobile() ? "UIPrefabMobile/gamblingMachineCanvas_mobile" : "UIPrefab/GamblingMachineCanvas");
    gamblingMachineCanvas->SetActive(true);
    gamblingMachineCanvas->currentGamblingMachine = this;
    GameManager& game = *GameManager::instance;
    game.GamePause();
    if (MainCanvas::instance) MainCanvas::instance->SetActive(false);
    if (game.mobileCanvasRoot) game.mobileCanvasRoot->SetActive(false);
    BGMPlayerManager::instance->PlayGamblingBGM();
    SetPrice();
}

// The first spin is free and the next four ask 5, 10, 15 and 20. From then on the price is a tenth
// of the gold, rounded down, times ten: 237 gold gives 230. If the gold then drops to 37, the
// formula gives 30 but priceHightst holds the price at 230.
void GamblingMachine::SetPrice() {
    if (workTime == 0) {
        price = 0;
    } else if (workTime < 5) {
        price = 5 * workTime;
    } else {
        price = int(std::floor(float(MoneyManager::instance->goldCount) * 0.1f)) * 10;
    }
    priceHightst = std::max(priceHightst, price);
    price = std::max(price, priceHightst);
    if (const auto window = Window()) window->ShowPrice();
}

void GamblingMachine::GamblingButton() {
    if (spinning) return;
    if (MoneyManager::instance->goldCount >= price) return MachineWork();
    Log("not enough money");
    AudioManager::instance->PlayClip("GameSounds/moneyNotEnough");
}

// Expects GamblingButton to have checked the gold and that no spin is under way. Setting spinning
// first keeps further pulls out until GamblingEnd has settled this one.
void GamblingMachine::MachineWork() {
    spinning = true;
    MoneyManager::instance->SpentGold(price);
    if (const auto window = Window()) {
        window->ShowMoneyChangeText(-price);
        window->ShowResultTextString(".......");
    }
    Run(GamblingEnd());
    AudioManager::instance->PlayClip("Audio/gamblingMachine/pullHandle");
}

Routine GamblingMachine::GamblingEnd() {
    // The waits count real time because opening the window paused the game.
    co_await RealSeconds(0.5f);
    if (const auto window = Window()) window->RollingStart();
    rollingAudioSource->SetActive(true);
    rolling = true;
    co_await RealSeconds(4);

    rollingAudioSource->SetActive(false);
    rolling = false;
    // workTime still counts only the earlier spins here, so the free first spin is sure to win. It
    // pays 5; a win at price 10 pays 25, a gain of 15.
    const bool win = workTime == 0 || Random::Chance(0.5f);
    const int amount = win ? 2 * price + 5 : 0;
    MoneyManager::instance->AddGold(amount);
    if (const auto window = Window()) {
        window->ShowMoneyChangeText(amount);
        window->ShowResultTextString(win ? window->WinText(amount) : window->LossText());
        window->SetResuleTextColor(win ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1});
        if (win) window->DropCoins(amount);
        window->RollingDone(win);
    }
    if (win) {
        AudioManager::instance->PlayClip("Audio/gamblingMachine/win");
    } else {
        AudioManager::instance->PlayClip("Audio/gamblingMachine/notWin");
    }
    ++workTime;
    spinning = false;
    if (const auto window = Window()) window->SetCurrentGoldCountText();
    // Comes last because the new price depends on both the raised workTime and the gold after the
    // payout.
    SetPrice();
}

// Callers ask again after each wait, since the window may have closed in between.
Ref<GamblingMachineCanvas> GamblingMachine::Window() const {
    if (!gamblingMachineCanvas || gamblingMachineCanvas->Closing()) return nullptr;
    return gamblingMachineCanvas;
}
