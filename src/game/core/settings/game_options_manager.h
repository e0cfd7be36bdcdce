#pragma once

#include "engine/scene/component.h"

/// The player's options, each kept in the settings under its name and shared by all slots. One in every scene.
class GameOptionsManager : public Component {
public:
    static inline Ref<GameOptionsManager> instance;

    bool showDamageText = true;
    bool showMonsterLifeSliders = true;
    int controllerInputType = 0;  ///< On a touch screen: 0 for buttons, 1 for a stick.
    bool noBGM = false;
    bool showDamageStatistics = false;

    void OnCreate() override;
    void OnQuit() override { SaveOptions(); }

    void LoadOptions();
    void SaveOptions();
};
