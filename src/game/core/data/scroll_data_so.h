#pragma once

#include "engine/assets/resources.h"

class Sprite;

/// A scroll, in "ScrollDataSO".
class ScrollDataSO : public Resource {
public:
    std::string scrollName;  ///< The key.
    std::string scrollNameCH;
    std::string scrollDescription;
    std::string scrollDescriptionCH;
    Ref<Sprite> scrollIcon;
};
