#pragma once

#include "engine/scene/component.h"

/// Tells which variant of the interface is in use: mobile for a launch with `--touch`. Kept across scenes.
class PlatformManager : public Component {
public:
    enum class PlatformEnum { PC, mobile };

    static inline Ref<PlatformManager> instance;

    PlatformEnum thisPlatform = PlatformEnum::PC;

    static bool IsMobile() { return instance && instance->thisPlatform == PlatformEnum::mobile; }

    void OnCreate() override;
};
