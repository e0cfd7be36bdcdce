#pragma once

#include "engine/scene/component.h"

class Image;
class Material;
class Sprite;

/// The tints and trim of the buttons and panels that carry a RenderingUI. Kept across scenes.
class RenderingManager : public Component {
public:
    static inline Ref<RenderingManager> instance;

    Color uiButtonBgColor;
    Ref<Material> uiTextMat;
    Ref<Sprite> buttonOutlineSprite;
    Color buttonOutlineColor, solidPanelBaseColor, transparentPanelBaseColor;

    void OnCreate() override;
};

/// Gives its node's image the shared look when it starts. Not for images that game code tints.
class RenderingUI : public Component {
public:
    enum class UIType { Button, PanelSolid, PanelTransparent };

    UIType thisUIType = UIType::Button;

    void OnStart() override { FixUI(); }
    void FixUI();

private:
    void DressButton(Image& image, const RenderingManager& look);
    Ref<Image> FindOrAddOutline();
};
