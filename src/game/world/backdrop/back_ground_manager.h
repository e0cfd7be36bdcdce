#pragma once

#include "engine/scene/component.h"

class SpriteRenderer;

/// Shows the planet's backdrop, and fits the sky, the earth behind the tiles and the world's rim to the level.
class BackGroundManager : public Component {
public:
    Ref<SpriteRenderer> earthPrefab;
    std::vector<Ref<SpriteRenderer>> earthList;  ///< One layer for each row of chunks, and one below.
    std::vector<Ref<SpriteRenderer>> skys;       ///< From the zenith down.
    Color skyDeepColor, skySoftColor, earthColorSoft, earthColorDeep;
    Ref<Node> maskLeft, maskRight;  ///< The solid darkness beside the world.
    Ref<Node> mountainLeft, mountainRight;
    std::vector<Ref<Node>> levelBGs;  ///< By level index.
    Ref<SpriteRenderer> farSurface;

    void OnCreate() override;
    void OnStart() override;

    void GetColores();
    void SetEarchColores();
    void SetMaskPosAndScale();
    void SetSkys();
    void SetMountains();
    void SetBottomEarth();

private:
    void SetFarSurface();
};
