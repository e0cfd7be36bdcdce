#pragma once

#include "engine/assets/resources.h"

class Sprite;

/// A mining device, in "DeviceDatas".
class DeviceDataSO : public Resource {
public:
    std::string deviceName;  ///< The key.
    std::string deviceNameCH;
    std::string deviceDescription;
    std::string deviceDescriptionCH;
    Ref<Sprite> deviceIcon;
};
