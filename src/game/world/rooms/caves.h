#pragma once

#include "engine/scene/component.h"

class AudioSource;

/// A doorway out of a cave interior; the robot arrives standing on it, so it must step off before it can leave.
class CaveExit : public Component {
public:
    bool canExit = false;

    void OnStart() override { canExit = false; }
    void OnEnable() override { canExit = false; }
    void OnDisable() override { canExit = false; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// A cave interior, far below the tiles. Its walls lie on the tile layer, since the robot's world bounds are off here.
class Cave : public Component {
public:
    Ref<CaveExit> caveExit;
    Ref<Node> trinketPos, technologyPos, moneyPos;

    /// Moves the interior so that its exit stands where it was.
    void FixCavePosByExit();
    /// The trinket, technology (or relic) and crystal chests at their markers.
    void SpawnTreasure();
};

/// The doorway at the maze's heart.
class CaveEntrance : public Component {
public:
    bool canEnter = false;

    void OnStart() override { canEnter = true; }
    void OnEnable() override { canEnter = false; }
    void OnDisable() override { canEnter = false; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Keeps the cave interiors of every planet, and shows the one of this level when the robot goes down.
class CaveManager : public Component {
public:
    static inline Ref<CaveManager> instance;

    Ref<CaveEntrance> caveEntrance;  ///< The one entered last.
    Ref<Cave> currentCave;
    std::vector<Ref<Cave>> caves;
    Ref<AudioSource> caveEnvironmentAudio;

    void OnCreate() override { instance = this; }

    /// Chooses the level's interior, puts its exit at `pos` and fills it; it stays hidden until shown.
    void SetCavePos(Vec3 pos);
    void ShowCave();
    void HideCave();
};

/// Whether the cave's second chest still holds technology: the planet's trinket is not yet found, or the level has
/// an artefact blueprint left to find.
bool CaveHoldsTechnology();
