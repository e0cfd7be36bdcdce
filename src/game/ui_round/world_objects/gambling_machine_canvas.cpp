/*
 * Runs the gambling machine's window: three-part play with a lever, reels and coins. Releasing the
 * lever or the button calls GamblingButton, which leaves the bet to the machine and then reads the
 * purse again. RollingStart sets the reels going, and RollingDone gives each its final symbol and
 * lets it run on until that symbol is in place. The gold shown trails `targetGoldCount` and is
 * walked towards it in OnFrame. Closing unpauses the game at once, while the panel is still
 * shrinking.
 */
#include "game/ui_round/world_objects/gambling_machine_canvas.h"

#include "engine/anim/tween.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/bgm_player_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/core/localisation/localisation_system.h"
#include "game/progression/money/money_manager.h"
#include "game/progression/world_objects/gambling_machine.h"
#include "game/ui_hub/focus/controller_select_panel.h"
#include "game/ui_round/hud/main_canvas.h"

COMPONENT(GamblingMachinePlayerAccount, Component);
COMPONENT(GamblingMachineSlot, Component,
          FIELDS(images, resourceSprites, moveSpeed, distance, imageIndex, rolling, targetImage, rollOver,
                 targetSprite),
          OPERATIONS(RollBegin, RollOver, RollDone));
COMPONENT(GamblingMachineCoin, Component,
          FIELDS(velocity, beginSpeed, flySpeed, gravity, movingToPlayerAccount, playerAccount),
          OPERATIONS(MoveToPlayerAccount));
COMPONENT(GamblingMachineCanvas, Component,
          FIELDS(currentGamblingMachine, priceText, resultText, currentGoldCountText, gamblingMachinePanel,
                 gamblingButton, coinPrefab, currentGoldCount, targetGoldCount, timer, buttonSizeTimer, slots,
                 playerAccount, moneyChangeText),
          OPERATIONS(GamblingButton, CloseButton, RollingStart, SetCurrentGoldCountText));
COMPONENT(GamblingMachineHandle, ContainerBase, FIELDS(gamblingMachineCanvas), OPERATIONS(PullDown, PullOver));
COMPONENT(GamblingMachineButton, Component, FIELDS(gamblingMachineHandle));

namespace {
constexpr float panelSeconds = 0.25f;
}  // namespace

// A reel

void GamblingMachineSlot::OnStart() {
    imageIndex = Random::Int(0, std::ssize(resourceSprites) - 1);
    for (int i = 0; i < std::ssize(images); ++i) {
        // Stacks the images from the top down: with three of them at `distance`, 0 and
        // -`distance`.
        images[i]->node->SetLocalPosition({0, distance * float(1 - i), 0});
        ImageGetSprite(images[i]);
    }
}

void GamblingMachineSlot::ImageGetSprite(Ref<Image> image) {
    // Once the roll is to end, the next image to wrap round becomes the one to stop on, and it
    // takes the target symbol instead of the next in turn.
    if (rollOver && !targetImage) targetImage = image;
    image->sprite = resourceSprites[imageIndex];
    if (image == targetImage && targetSprite) image->sprite = targetSprite;
    image->SetNativeSize();
    const Vec2 size = image->Get<RectTransform>()->Size();
    // Narrow pictures are fitted by height, the others by width, before the factor of 1.2. One of
    // 40 by 100 gets 100 / 100 and ends at 48 by 120; one of 100 by 100 gets 50 / 100 and ends at
    // 60 by 60.
    const float scale = size.x < 0.5f * size.y ? 100 / size.y : 50 / size.x;
    image->node->SetLocalScale(scale * 1.2f);
    imageIndex = (imageIndex + 1) % std::ssize(resourceSprites);
}

void GamblingMachineSlot::RollBegin() {
    targetImage = nullptr;
    targetSprite = nullptr;
    rolling = true;
}

void GamblingMachineSlot::OnFrame() {
    if (!rolling) return;
    // The reel stops when the chosen image has come down to the middle. The loop below still runs
    // in this frame, so all the images take one last step together.
    if (rollOver && targetImage && targetImage->node->LocalPosition().y <= 0) rolling = false;
    for (Ref<Image> image : images) {
        Node& picture = *image->node;
        picture.SetLocalPosition(picture.LocalPosition() - Vec3(0, moveSpeed, 0));
        if (picture.LocalPosition().y >= -distance) continue;
        // With three images the others are then near 0 and `distance`, so 2 * `distance` puts this
        // one back on top of the column. Its picture changes here, at the jump.
        picture.SetLocalPosition({0, 2 * distance, 0});
        ImageGetSprite(image);
    }
}

// A coin

void GamblingMachineCoin::OnStart() { velocity = Normalized(Vec3(Random::Value() - 0.5f, 0.5f, 0)) * beginSpeed; }

void GamblingMachineCoin::OnFrame() {
    if (movingToPlayerAccount) {
        if (!playerAccount) return node->Destroy();
        // Worked out anew each frame in the space of the coin's parent, the one its local position
        // is set in, so the coin follows an account that moves.
        const Vec3 target = node->Parent()->ToLocal(playerAccount->Position());
        // It never overshoots, so it always arrives.
        node->SetLocalPosition(MoveTowards(node->LocalPosition(), target, flySpeed * 12));
        if (Distance(node->LocalPosition(), target) < 10) node->Destroy();
        return;
    }
    // A fallen coin rests below this height and stays alive until CoinShower sends it to the
    // account.
    if (node->LocalPosition().y < -400) return;
    node->SetLocalPosition(node->LocalPosition() + velocity * flySpeed);
    velocity += Vec3(0, -1, 0) * gravity;
}

// The window

void GamblingMachineCanvas::OnEnable() {
    gamblingMachinePanel->SetLocalScale(0);
    TweenScale(gamblingMachinePanel, panelScale, panelSeconds).RealTime();
    SetCurrentGoldCountText();
    // Starting level with the purse opens the window on the true sum, with no counting up from an
    // old one.
    currentGoldCount = targetGoldCount;
    ShowCurrentGoldCount();
    moneyChangeText->SetActive(false);
    if (ControllerSelectPanel::instance) ControllerSelectPanel::instance->GetNewButtonList(node);
}

void GamblingMachineCanvas::SetCurrentGoldCountText() { targetGoldCount = MoneyManager::instance->goldCount; }

void GamblingMachineCanvas::ShowCurrentGoldCount() {
    currentGoldCountText->text =
        fmt::format("{}: {}", LocalisationSystem::GetUILocalisedValue("currentGold"), currentGoldCount);
}

void GamblingMachineCanvas::ShowPrice() {
    const int price = currentGamblingMachine->price;
    priceText->text = price == 0 ? LocalisationSystem::GetUILocalisedValue("free") : fmt::format("{} $", price);
}

void GamblingMachineCanvas::GamblingButton() {
    if (closing || !currentGamblingMachine) return;
    currentGamblingMachine->GamblingButton();
    // Read after the machine has had its turn, so that gold it has taken or paid by then is what
    // the display counts towards.
    SetCurrentGoldCountText();
}

void GamblingMachineCanvas::CloseButton() {
    // The first call wins: a second would start another Close and unpause the game again.
    if (std::exchange(closing, true)) return;
    if (ControllerSelectPanel::instance) ControllerSelectPanel::instance->ClearButtons();
    TweenScale(gamblingMachinePanel, 0, panelSeconds).RealTime();
    Run(Close());
    GameManager& game = *GameManager::instance;
    if (MainCanvas::instance) MainCanvas::instance->SetActive(true);
    if (game.mobileCanvasRoot) game.mobileCanvasRoot->SetActive(true);
    game.GameUnPause();
    BGMPlayerManager::instance->EndGamblingBGM();
}

Routine GamblingMachineCanvas::Close() {
    // Waits out the shrinking in real time, as the tween does, before the window is destroyed.
    co_await RealSeconds(panelSeconds);
    node->Destroy();
}

void GamblingMachineCanvas::ShowResultTextString(const std::string& text) { resultText->text = text; }

void GamblingMachineCanvas::SetResuleTextColor(Color color) { resultText->color = color; }

std::string GamblingMachineCanvas::WinText(int amount) {
    return fmt::format("{} {}$", LocalisationSystem::GetUILocalisedValue("slotWin"), amount);
}

std::string GamblingMachineCanvas::LossText() { return LocalisationSystem::GetUILocalisedValue("slotEmpty"); }

void GamblingMachineCanvas::ShowMoneyChangeText(int count) {
    // A negative number brings its own sign; zero falls to the other branch and reads "+0".
    if (count < 0) {
        moneyChangeText->text = fmt::format("{}", count);
        moneyChangeText->color = {0.5f, 0.5f, 0.5f, 1};
    } else {
        moneyChangeText->text = fmt::format("+{}", count);
        moneyChangeText->color = {1, 0.92156863f, 0.015686275f, 1};
    }
    // The routine of an earlier change would otherwise hide the new text before its two seconds
    // are up.
    Stop(moneyChange);
    moneyChange = Run(ShowMoneyChange());
}

Routine GamblingMachineCanvas::ShowMoneyChange() {
    moneyChangeText->SetActive(true);
    co_await RealSeconds(2);
    moneyChangeText->SetActive(false);
}

void GamblingMachineCanvas::RollingStart() {
    for (Ref<GamblingMachineSlot> slot : slots) {
        // Clears what the last round left. With `rollOver` still set, the first image to wrap
        // would be taken as the target and the reel would stop by itself.
        slot->rolling = true;
        slot->rollOver = false;
        slot->targetImage = nullptr;
        slot->targetSprite = nullptr;
    }
    // Stays hidden until RollingDone, which has to follow each start to bring it back.
    gamblingButton->SetActive(false);
}

void GamblingMachineCanvas::RollingDone(bool win) {
    // The button is back as soon as the result is known, while the reels may still be running to
    // their symbols.
    gamblingButton->SetActive(true);
    const auto& symbols = slots.front()->resourceSprites;
    if (win) {
        const Ref<Sprite> symbol = Random::Pick(symbols);
        for (Ref<GamblingMachineSlot> slot : slots) slot->targetSprite = symbol;
    } else {
        // Drawing erases from this copy, so the reel's own list stays whole. The list needs at
        // least two symbols for a loss.
        std::vector<Ref<Sprite>> rest = symbols;
        const auto drawOne = [](std::vector<Ref<Sprite>>& from) {
            const auto drawn = from.begin() + Random::Int(0, std::ssize(from));
            const Ref<Sprite> symbol = *drawn;
            from.erase(drawn);
            return symbol;
        };
        const Ref<Sprite> twice = drawOne(rest);
        // Two of one symbol and one of another, dealt out without putting back: from b and c the
        // pool is b, b, c, and three reels may show b, c, b. Two match but not three, as long as
        // the list holds no symbol twice. A fourth reel would find the pool empty.
        std::vector<Ref<Sprite>> pool{twice, twice, drawOne(rest)};
        for (Ref<GamblingMachineSlot> slot : slots) slot->targetSprite = drawOne(pool);
    }
    for (Ref<GamblingMachineSlot> slot : slots) slot->rollOver = true;
}

void GamblingMachineCanvas::DropCoins(int count) { Run(CoinShower(count)); }

Routine GamblingMachineCanvas::CoinShower(int count) {
    const auto clip = Load<AudioClip>("Audio/gamblingMachine/dropCoin");
    std::vector<Ref<GamblingMachineCoin>> coins;
    for (int i = 0; i < count; ++i) {
        const auto coin = Clone(coinPrefab, node)->Get<GamblingMachineCoin>();
        coin->SetActive(true);
        AudioManager::instance->PlayClip(clip);
        coin->playerAccount = playerAccount;
        coins.push_back(coin);
        // Ten coins take a second to drop. After one more second they all set off for the account
        // together.
        co_await RealSeconds(0.1f);
    }
    co_await RealSeconds(1);
    for (Ref<GamblingMachineCoin> coin : coins) {
        // The list does not keep watch over its coins, so each is tested before it is used.
        if (coin) coin->movingToPlayerAccount = true;
    }
}

void GamblingMachineCanvas::OnFrame() {
    // One unit of gold every third frame: a change of 30 takes 90 frames to count through.
    if (++timer > 2) {
        timer = 0;
        if (currentGoldCount != targetGoldCount) {
            currentGoldCount += currentGoldCount < targetGoldCount ? 1 : -1;
            ShowCurrentGoldCount();
        }
    }
    buttonSizeTimer += 0.05f;
    // Sways between 0.95 and 1.05 of full size, by frames and not by time.
    gamblingButton->SetLocalScale(1 + 0.05f * std::cos(buttonSizeTimer));
}

// The lever

void GamblingMachineHandle::OnPointerDown(const PointerEvent& event) {
    ContainerBase::OnPointerDown(event);
    PullDown();
}

void GamblingMachineHandle::OnPointerUp(const PointerEvent&) { PullOver(); }

void GamblingMachineHandle::PullDown() { node->SetLocalRotation(Euler(-160, 0, 0)); }

void GamblingMachineHandle::PullOver() {
    // The bet is placed on release, and pressing merely tips the lever.
    gamblingMachineCanvas->GamblingButton();
    node->SetLocalRotation(Euler(0, 0, 0));
}

// The button works the lever instead of betting itself, so both ways of playing meet in PullOver
// and a release bets once.
void GamblingMachineButton::OnPointerDown(const PointerEvent&) { gamblingMachineHandle->PullDown(); }

void GamblingMachineButton::OnPointerUp(const PointerEvent&) { gamblingMachineHandle->PullOver(); }
