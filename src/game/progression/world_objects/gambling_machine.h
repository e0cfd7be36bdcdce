#pragma once

#include "engine/scene/component.h"

class AudioSource;
class GamblingMachineCanvas;
class WorldText;

/// A slot machine in a big room. The robot's touch pauses the game and opens its window. Each spin costs more than the
/// last and pays 2 × price + 5 or nothing; the first is free and always wins. The price never falls.
class GamblingMachine : public Component {
public:
    int price = 2;
    int priceHightst = 0;  ///< The highest price asked so far.
    int workTime = 0;      ///< Spins settled.
    Ref<WorldText> priceTextMesh;
    bool working = false;
    bool rolling = false;
    float rollingTimer = 0;  ///< Counts frames.
    Ref<GamblingMachineCanvas> gamblingMachineCanvas;
    Ref<AudioSource> rollingAudioSource;  ///< Its node is on while the reels roll.

    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    void SpawnGamblingMachineCanvas();
    void SetPrice();
    /// Spins if the gold is there. A pull while a spin is under way is ignored.
    void GamblingButton();
    void MachineWork();

private:
    Routine GamblingEnd();
    /// The window, unless it is gone or closing: a spin settles even when nobody watches.
    Ref<GamblingMachineCanvas> Window() const;

    bool spinning = false;
};
