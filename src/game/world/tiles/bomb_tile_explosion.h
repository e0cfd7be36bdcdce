#pragma once

#include "engine/scene/component.h"

/// What a bomb tile leaves: it blasts the revealed tiles around it for a second, so it eats into those it uncovers.
class BombTileExplosion : public Component {
public:
    float explosionRadius = 2.5f;

    void OnStart() override { Run(Detonate()); }
    void Explosion();

private:
    Routine Detonate();
};
