#pragma once

#include "engine/scene/component.h"

class WorldText;

/// A pooled text in the world. What its taker does not set stays as the previous use left it.
class FloatingText : public Component {
public:
    Ref<WorldText> textMesh;

    void SetString(std::string_view text);
    void SetColor(Color color);

protected:
    void FetchText(int order);
};

/// A number that rises a unit in the second that it lasts.
class SingleNumEffect : public FloatingText {
public:
    /// Takes one from the pool.
    static Ref<SingleNumEffect> Show(std::string_view text, Vec3 position, Color color);

    void OnCreate() override { FetchText(10); }
    void OnEnable() override;
    void SetSize(float size);

private:
    void MoveUp();
};

/// A word that stands still for half a second.
class TextEffect : public FloatingText {
public:
    /// Takes one from the pool.
    static Ref<TextEffect> Show(std::string_view text, Vec3 position);

    void OnCreate() override { FetchText(15); }
    void OnEnable() override;

private:
    void FadeOut();
};

/// Lifts the text below it above the scene.
class MachineOilSpeedAdditionalDataTextContainer : public Component {
public:
    void OnStart() override;
};
