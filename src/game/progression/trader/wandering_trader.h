#pragma once

#include "game/ui_round/panels/container_base.h"
#include "game/ui_round/panels/panel_base.h"

class Button;
class Image;
class RelicDataSO;
class ScrollDataSO;
class Sprite;
class Text;
class WorldText;

/// The trader who comes once the last wave is over and stands beside the truck. A click opens his shop, unless the
/// game is paused.
class WanderingTrader : public Component {
public:
    Ref<WorldText> traderTextMesh;

    void OnStart() override;
    void OnPointerDown(const PointerEvent&) override;
};

/// The trader's shop, over the paused game: a page of three buttons leading to relics, scrolls and diamonds, each paid
/// for in the run's gold. Its pages are laid out for a portrait screen; on the desktop the template scales them.
class WanderingTraderShopCanvas : public PanelBase {
public:
    Ref<Node> shopButtonsPanel, shopRelicBuyPanel, shopScrollBuyPanel, shopDiamondBuyPanel;
    Ref<Text> goldCountText;  ///< The gold there is to spend, since the heads-up display is hidden.

    void OnStart() override { BackToButtonsPanelButtonClick(); }
    void OnFrame() override;

    void BuyRelicButtonClick() { ShowPage(shopRelicBuyPanel); }
    void BuyScrollButtonClick() { ShowPage(shopScrollBuyPanel); }
    void BuyDiamondButtonClick() { ShowPage(shopDiamondBuyPanel); }
    void BackToButtonsPanelButtonClick() { ShowPage(shopButtonsPanel); }
    void ExitShopButtonClick();

private:
    void ShowPage(Ref<Node> page);

    bool leaving = false;
};

/// A relic for sale; it sells once.
class ShopRelicBuyContainer : public ContainerBase {
public:
    Ref<RelicDataSO> currentRelicDataSO;
    Ref<Image> relicIcon;
    Ref<Text> relicNameText, relicDescriptionText, coinsPriceText;
    int price = 0;
    Color containerColor;

    void OnPointerDown(const PointerEvent&) override { ButtonClickDown(); }
    /// Keys and pads buy with this.
    void ButtonClickDown();
    void ShowData();
};

/// Three relics, which may be drawn again twice.
class ShopRelicBuyPanel : public Component {
public:
    Ref<ShopRelicBuyContainer> containerPrefab;
    std::vector<Ref<ShopRelicBuyContainer>> containerList;
    int refreshTime = 0;  ///< Left.
    Ref<Button> refreshButton;

    void OnStart() override;

    void SpawnRelicContainers();
    void RefreshContainers();
};

/// A scroll for sale; it sells once.
class ShopScrollBuyContainer : public ContainerBase {
public:
    Ref<ScrollDataSO> scrollDataSO;
    Ref<Image> scrollIconImage;
    Ref<Text> scrollNameText, scrollDescriptionText, priceText;
    int price = 10;

    void OnPointerDown(const PointerEvent&) override { ButtonClickDown(); }
    void ButtonClickDown();
    void ShowData();
};

/// One card for each scroll.
class ShopScrollBuyPanel : public Component {
public:
    Ref<ShopScrollBuyContainer> containerPrefab;
    std::vector<Ref<ShopScrollBuyContainer>> containerList;

    void OnStart() override { SpawnContaienrs(); }

    void SpawnContaienrs();
};

/// A diamond of one colour, as many as the gold pays for.
class ShopDiamondBuyContainer : public ContainerBase {
public:
    enum class DiamondType { NormalDiamond, RedDiamond, GreenDiamond, BlueDiamond };

    DiamondType thisDiamondType = DiamondType::NormalDiamond;
    Ref<Image> diamondIconImage;
    Ref<Text> priceText;
    Ref<Text> diamondNameText;
    int price = 2;
    Ref<Sprite> normalDiamondSprite, redDiamondSprite, greenDiamondSprite, blueDiamondSprite;

    void OnPointerDown(const PointerEvent&) override { ButtonClickDown(); }
    void ButtonClickDown();
    void SetContainer();
};

/// The four diamonds.
class ShopDiamondBuyPanel : public Component {
public:
    Ref<ShopDiamondBuyContainer> containerPrefab;
    Ref<ShopDiamondBuyContainer> normalDiamondBuyContainer, redDiamondBuyContainer, greenDiamondBuyContainer,
        blueDiamondBuyContainer;
    std::vector<Ref<ShopDiamondBuyContainer>> containerList;

    void OnStart() override { SpawnContainers(); }

    void SpawnContainers();
};
