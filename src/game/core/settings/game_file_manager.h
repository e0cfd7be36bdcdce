#pragma once

#include "engine/scene/component.h"

class GameFileManager : public Component {
public:
    static inline Ref<GameFileManager> instance;

    void OnCreate() override { instance = this; }

    /// Puts all progress, and every setting, back to a new player's.
    void ResetGameFile();
};
