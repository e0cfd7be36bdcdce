#pragma once

#include "engine/scene/component.h"
#include "game/ui_round/panels/container_base.h"

class GamblingMachine;
class Image;
class Sprite;
class Text;

/// Where the coins of a win fly to.
class GamblingMachinePlayerAccount : public Component {};

/// One reel: three symbols that roll down and wrap round. Once the result is known, the next symbol to wrap shows it,
/// and the reel stops when that symbol reaches the middle.
class GamblingMachineSlot : public Component {
public:
    std::vector<Ref<Image>> images;  ///< Top to bottom.
    std::vector<Ref<Sprite>> resourceSprites;
    float moveSpeed = 20;  ///< Per frame.
    float distance = 120;
    int imageIndex = 0;
    bool rolling = false;
    Ref<Image> targetImage;
    bool rollOver = false;
    Ref<Sprite> targetSprite;

    void OnStart() override;
    void OnFrame() override;

    void ImageGetSprite(Ref<Image> image);
    void RollBegin();
    void RollOver() { rollOver = true; }
    void RollDone() {}
};

/// A coin of a win's shower: it springs out, falls, rests, and at last flies to the player's account.
class GamblingMachineCoin : public Component {
public:
    Vec3 velocity;
    float beginSpeed = 5;
    float flySpeed = 10;
    float gravity = 5;
    bool movingToPlayerAccount = false;
    Ref<GamblingMachinePlayerAccount> playerAccount;

    void OnStart() override;
    void OnFrame() override;

    void MoveToPlayerAccount() { movingToPlayerAccount = true; }
};

/// The window of a slot machine, over the paused game. The machine drives it; it counts frames and real time.
class GamblingMachineCanvas : public Component {
public:
    Ref<GamblingMachine> currentGamblingMachine;
    Ref<Text> priceText, resultText, currentGoldCountText;
    Ref<Node> gamblingMachinePanel;  ///< What grows and shrinks.
    Ref<Node> gamblingButton;        ///< The play button, hidden during a spin.
    Ref<Node> coinPrefab;
    int currentGoldCount = 0;
    int targetGoldCount = 0;
    float timer = 0;  ///< Counts frames.
    float buttonSizeTimer = 0;
    std::vector<Ref<GamblingMachineSlot>> slots;  ///< Left to right.
    Ref<GamblingMachinePlayerAccount> playerAccount;
    Ref<Text> moneyChangeText;

    void OnCreate() override { panelScale = gamblingMachinePanel->LocalScale(); }
    void OnEnable() override;
    void OnFrame() override;

    void SetCurrentGoldCountText();
    void ShowCurrentGoldCount();
    void ShowPrice();
    void GamblingButton();
    /// Shrinks away, gives the game back and ends the music.
    void CloseButton();
    void ShowResultTextString(const std::string& text);
    void SetResuleTextColor(Color color);
    void ShowMoneyChangeText(int count);
    void RollingStart();
    void RollingDone(bool win);
    void DropCoins(int count);
    void SetSlotTexts(const std::vector<int>&) {}

    static std::string WinText(int amount);
    static std::string LossText();
    bool Closing() const { return closing; }

private:
    Routine ShowMoneyChange();
    Routine CoinShower(int count);
    Routine Close();

    bool closing = false;
    RoutineId moneyChange{};
    Vec3 panelScale{1};  ///< As the layout sets it: larger on a phone.
};

/// The lever beside the reels. Pulled down, it tilts; let go, it asks for a spin.
class GamblingMachineHandle : public ContainerBase {
public:
    Ref<GamblingMachineCanvas> gamblingMachineCanvas;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void PullDown();
    void PullOver();
};

/// A part of the machine that works the lever when pressed.
class GamblingMachineButton : public Component {
public:
    Ref<GamblingMachineHandle> gamblingMachineHandle;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
};
