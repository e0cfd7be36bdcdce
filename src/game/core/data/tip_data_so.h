#pragma once

#include "engine/assets/resources.h"

/// A tip, in "TipContent".
class TipDataSO : public Resource {
public:
    std::string tipName;  ///< The key.
    std::string tipContentEN;
    std::string tipContentCH;
    std::string tipContentENMobile;
    std::string tipContentCHMobile;
};
