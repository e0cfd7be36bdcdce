/*
 * Keeps a trinket's texts and icon together as plain data, with no logic of its own.
 */
#pragma once

#include "engine/assets/resources.h"

class Sprite;

/// A trinket, in "TrinketDatas".
class TrinketDataSO : public Resource {
public:
    std::string trinketName;  ///< The key.
    std::string trinketNameEN;
    std::string trinketNameCH;
    std::string trinketDescription;
    std::string trinketDescriptionCH;
    Ref<Sprite> trinketIcon;
};
