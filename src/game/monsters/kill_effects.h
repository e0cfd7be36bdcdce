#pragma once

#include "engine/scene/component.h"

class SpriteRenderer;

/// The mark that the anchor relic stamps on a monster it executes.
class AnchorKillEffect : public Component {
public:
    Ref<SpriteRenderer> anchorKillEffectSprite;

    void OnStart() override;
};

/// A coin that drifts to the truck and pays one gold.
class CoinsDropFromMonster : public Component {
public:
    void OnStep() override;
};
