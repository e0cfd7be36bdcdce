#pragma once

#include "engine/assets/resources.h"

class Texture;
class Sprite;

/// A truck model, in "TruckDataSO".
class TruckDataSO : public Resource {
public:
    std::string truckName;  ///< The key: "wolf" is unlocked by `truckWolfBluePrintGot`.
    std::string truckNameCH;
    std::string truckDescription;
    std::string truckDescriptionCH;
    Ref<Sprite> truckIcon;
    Ref<Texture> truckRenderTexture;  ///< Its live preview.
    bool unlocked = false;
    int truckIndex = 0;
};
