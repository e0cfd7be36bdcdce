#pragma once

#include "engine/base/curve.h"
#include "engine/scene/component.h"

class AlterCanvas;
class SpriteRenderer;
class WorldText;

/// An altar in a big room. While the robot stands before it, its window takes gold: each donation gives one of four
/// rewards and raises the next price by 5. After the fifth the altar is scrapped.
class Altar : public Component {
public:
    int price = 5;
    int workTime = 0;  ///< Donations made.
    Ref<WorldText> priceTextMesh;
    Ref<AlterCanvas> currentAlterCanvas;
    bool altarScrapped = false;

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void RenderPriceTextMesh();
    void EnterAltar();
    /// Does nothing once scrapped; without enough gold, only complains.
    void Donate();
    void RandomUpgrade();
    void CharacterValueUpgrade();
    void RandomRelic();
    void RandomMoney();
    /// Greys the altar.
    void AltarDestroy();

private:
    void DropRelic(int type);
    void ShowResult(std::string_view key);
};

/// What an altar throws out: it arcs 3 units to the right in a second, then waits for the robot to come and take it.
/// Touched in flight, it gives nothing.
class RelicDropFromAltar : public Component {
public:
    enum class RelicType { OneRelic, RandomUpgrade };

    RelicType thisRelicType = RelicType::OneRelic;
    Curve dropCurve;  ///< The height, over the second of its flight.
    float timer = 0;
    Vec3 startPos;
    bool canTouch = false;
    bool got = false;
    Ref<WorldText> textMesh;
    Ref<SpriteRenderer> oneRelicSpriteRenderer, randomUpgradeSpriteRenderer;

    void OnStart() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;

    void SetContainer();
};
