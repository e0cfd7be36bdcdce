#pragma once

#include "engine/assets/resources.h"

class Sprite;

/// A mining tool and its three child types, in "MiningToolDataSO". The child types' plain descriptions are Chinese.
class MiningToolDataSO : public Resource {
public:
    std::string miningToolName;  ///< The key: "drill" is unlocked by `miningToolDrillBluePrintGot`.
    std::string miningToolNameFixed;
    std::string miningToolNameCH;
    std::string miningToolDescription;
    std::string miningToolDescriptionCH;
    Ref<Sprite> miningToolIcon;
    bool unlocked = false;
    int miningToolIndex = 0;

    Ref<Sprite> typeAIcon, typeBIcon, typeCIcon;
    std::string typeADescription, typeBDescription, typeCDescription;
    std::string typeADescriptionEN, typeBDescriptionEN, typeCDescriptionEN;
    int typeBPrice = 0, typeCPrice = 0;
};
