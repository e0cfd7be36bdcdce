#pragma once

#include "engine/assets/resources.h"

class Sprite;

/// A line of an ability's card: a caption, and the names of the two values it compares.
struct ValueDisplay {
    std::string valueHeaderString;  ///< Chinese.
    std::string valueHeaderStringEN;
    std::string valueCurrentValueName;
    std::string valueNextValueName;
};

/// A truck ability, in "TruckAbilityDataSO".
class TruckAbilityDataSO : public Resource {
public:
    enum class ForTruck { A, B, C, D, All };

    Ref<Sprite> abilityIcon;
    std::string abilityName;  ///< The key.
    std::string abilityNameCH;
    std::string abilityDescription;
    std::string abilityDescriptionCH;
    ForTruck thisForTruck = ForTruck::All;  ///< The model that may be offered it.
    std::vector<ValueDisplay> valueDisplays;
};
