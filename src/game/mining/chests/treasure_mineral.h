#pragma once

#include "engine/scene/component.h"

class Body;
class Sprite;
class SpriteRenderer;
class WorldText;

/// The alcove that suits the current planet's rock.
Ref<Sprite> HoleSpriteOfLevel();

/// A reward chest. The robot or the truck's shield takes it once, unless it is falling; half a second later it opens.
class TreasureMineral : public Component {
public:
    enum class TreasureType { Device, Relic, BluePrint, Trinket, Weapon, Scroll, Technology, TruckAbility };

    TreasureType thisTreasureType = TreasureType::Relic;
    bool useGravity = false;  ///< It falls until it reaches the surface.
    bool dropFromSky = false;
    bool got = false;
    bool bluePrintDropFromBoss = false;
    Ref<Body> rigibody;
    /// Any of these may be missing.
    Ref<SpriteRenderer> iconSpriteRenderer, holeSpriteRenderer, groundStuffContainerRenderer, treasureBoxSpriteRenderer,
        lightSpriteRenderer, gotGraySpriteRenderer;
    Ref<Sprite> deviceSprite, relicSprite, relicLevelTwoSprite, relicLevelThreeSprite, bluePrintSprite, trinkSprite,
        scrollSprite, truckAbilitySprite;
    int relicTreasureLevel = 0;  ///< 0 to 2; deeper chests offer more cards.
    Ref<Node> smokeEffect;
    bool holdMinerRobot = false;  ///< It is pulling the robot in.

    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;

    /// Changes what it holds, and pins that type's badge on it.
    void SetType(TreasureType targetTreasureType);
    /// Dresses it for its type; a relic chest rolls its level.
    void SetTreasureMineralText();
    void SetRelicLevelByDepth();
    void SetHoleSpriteRenderer();
    void DropFromBoss();
    void DropFromSky();
    /// Opens it and gives what it holds.
    void Got();
    /// Got, once no other choice holds the game: what a touch calls half a second later.
    void GotInTurn();

private:
    void Dress(std::string_view labelKey, Ref<Sprite> picture);
    void Grant() const;

    Ref<WorldText> label;
};
