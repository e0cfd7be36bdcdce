/*
 * Copies the shared look from the RenderingManager onto the image of each node that carries a
 * RenderingUI. Panels only get a tint, while buttons also get a styled label and an outline child.
 * FixUI can run again on the same node, because an outline that is already there is found and
 * reused. Without a manager the image keeps its own look.
 */
#include "game/core/presentation/rendering.h"

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

COMPONENT(RenderingManager, Component,
          FIELDS(uiButtonBgColor, uiTextMat, buttonOutlineSprite, buttonOutlineColor, solidPanelBaseColor,
                 transparentPanelBaseColor));
COMPONENT(RenderingUI, Component, FIELDS(thisUIType));

void RenderingManager::OnCreate() { KeepFirst(instance, this); }

void RenderingUI::FixUI() {
    if (!RenderingManager::instance) return;
    const RenderingManager& look = *RenderingManager::instance;
    // The node must carry an Image itself, as this is used unchecked.
    Image& image = *Get<Image>();
    switch (thisUIType) {
        case UIType::Button: return DressButton(image, look);
        case UIType::PanelSolid: image.color = look.solidPanelBaseColor; return;
        case UIType::PanelTransparent: image.color = look.transparentPanelBaseColor; return;
    }
}

void RenderingUI::DressButton(Image& image, const RenderingManager& look) {
    image.color = look.uiButtonBgColor;
    // A button without a label, such as one with only an icon, skips this part.
    if (const auto label = GetInChildren<Text>()) {
        label->outline = look.uiTextMat->outline;
        label->color = Color::white;
    }

    Image& outline = *FindOrAddOutline();
    outline.node->SetLocalScale(1);
    outline.Rect().SetSize(image.Rect().Size());
    outline.Rect().PlaceCenter(image.Rect().Area().Center());
    outline.sprite = look.buttonOutlineSprite;
    outline.color = look.buttonOutlineColor;
}

Ref<Image> RenderingUI::FindOrAddOutline() {
    Ref<Image> outline;
    // The node's own image is passed over, and so are images without a sprite, which have no name
    // to compare. The last match wins. `buttonOutlineSprite` must bear this name too, or a further
    // FixUI would not recognise its outline and would add another.
    for (Ref<Image> image : node->GetAllInChildren<Image>()) {
        if (image->node != node && image->sprite && image->sprite->Name() == "outlineBoxTopB") outline = image;
    }
    return outline ? outline : Spawn<Image>("UIPrefab/rendering/outline", node);
}
