/*
 * Shows a randomly picked gold or diamond picture for the nugget in a tile and hides the other
 * kind.
 */
#include "game/mining/minerals/mineral_in_tile.h"

#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"

COMPONENT(MineralInTile, Component,
          FIELDS(goldMineralSpriteRenderer, diamondMineralSpriteRenderer, goldMineralSprites, diamondMineralSprites));

void MineralInTile::ShowGoldMineral() {
    goldMineralSpriteRenderer->sprite = Random::Pick(goldMineralSprites);
    goldMineralSpriteRenderer->SetActive(true);
    // The other renderer may still be on from an earlier call, and both pictures would then show.
    diamondMineralSpriteRenderer->SetActive(false);
}

void MineralInTile::ShowDiamondMineral() {
    diamondMineralSpriteRenderer->sprite = Random::Pick(diamondMineralSprites);
    diamondMineralSpriteRenderer->SetActive(true);
    goldMineralSpriteRenderer->SetActive(false);
}
