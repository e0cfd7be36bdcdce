#pragma once

#include "engine/scene/component.h"

class SpriteRenderer;

/// A box that spills a few crystals when the robot first touches it.
class TreasureBox : public Component {
public:
    Ref<SpriteRenderer> treasureSpriteRenderer, holeSpriteRenderer;
    bool got = false;
    Ref<SpriteRenderer> gotGraySpriteRenderer;
    int countMin = 1;
    int countMax = 4;  ///< One more than it can hold.

    void OnStart() override { SetHoleSprite(); }
    void OnTriggerEnter(Collider& other) override;

    void SetHoleSprite();
    void OpenBox();
};
