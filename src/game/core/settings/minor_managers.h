#pragma once

#include "engine/scene/component.h"

class Text;

class ConsoleManager : public Component {
public:
    /// Loads the gun's upgrade page, which shows whether it can be read.
    void SetUpgradeDetailSceneIndex();
};

/// Writes "test" on its label, to show that a developer panel is being started.
class DebugTestManager : public Component {
public:
    Ref<Text> text;

    void OnStart() override;
};

/// Markers for a scene's nodes; they do nothing.
class EffectManager : public Component {};
class SkipAnimationManager : public Component {};
