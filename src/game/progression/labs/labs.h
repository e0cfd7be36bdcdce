#pragma once

// The lab buildings of the hub, and the one that works there: the diamond generator.

#include "engine/scene/component.h"

class SpriteRenderer;
class WorldText;

/// One lab building. It only gathers its parts: showing and hiding a lab changes nothing yet.
class LabBase : public Component {
public:
    std::vector<Ref<SpriteRenderer>> spriteRenderers;
    Ref<WorldText> labNameTextMesh;

    void OnCreate() override;
};

/// Makes banked diamonds over time, also while the ship is away on a run, until its store is full; a click on its
/// collect button banks them. Diamonds left in it are lost when the hub is left.
class LabDiamondAutoSpawner : public Component {
public:
    static inline Ref<LabDiamondAutoSpawner> instance;

    float timer = 0;       ///< Toward the next batch, 0 to 1.
    float spawnSpeed = 0;  ///< Batches a second.
    int spawnCount = 0;    ///< Diamonds a batch.
    int currentDiamondCount = 0;
    int maxDiamondCount = 0;
    Ref<Node> spawnSliderValueRoot;  ///< Its width shows `timer`.
    Ref<WorldText> countText;
    float shipSetSailTime = 0, shipBackTime = 0;  ///< On the game clock.
    bool working = false;
    Ref<Node> labInteraction;

    void OnCreate() override { instance = this; }
    /// Credits the time the ship was away: one diamond for each batch period, once.
    void OnStart() override;
    void OnStep() override;

    void LoadData();
    void CollectButtonClick();
    void ShipSetSail();
    void SpawnDiamond();
    void LabUnlock();
    void LabLock();
    void RenderCountText();
    void RenderSlider(float percent);
};

class LabDiamondAutoSpawnerCollectButton : public Component {
public:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
};

/// The hub's labs; reloads the generator after a purchase.
class LabsManager : public Component {
public:
    static inline Ref<LabsManager> instance;

    Color labCloseColor, labOpenColor;
    Ref<LabBase> labBase, labDAS, labMR, labPR, labWeapons, labBank, labRelicResearch, labTruckRepair, labTruckRail,
        labDeviceResearch;
    Ref<LabDiamondAutoSpawner> labDiamondAutoSpawner;

    void OnCreate() override { instance = this; }
    void OnStart() override { After(0.1f, &LabsManager::CheckLabs); }

    void UpdateLabsData();
    // The labs look the same open or closed, equipped or not.
    void ShowLab() {}
    void CloseLabs() {}
    void CheckLabs() {}
};

/// Mirrors the bank lab's equip flag, which nothing acts on yet.
class LabBank : public Component {
public:
    static inline Ref<LabBank> instance;

    bool bankEquipped = false;

    void OnCreate() override { instance = this; }
    void OnStart() override { LoadData(); }
    void LoadData();
};
