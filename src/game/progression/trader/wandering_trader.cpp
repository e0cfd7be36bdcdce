/*
 * Runs a shop that trades the run's gold for relics, scrolls and diamonds. A click on the trader
 * asks GameManager for the shop canvas, whose ShowPage keeps one of its four pages active. The
 * selling pages clone a model card for each item, fill the clone from its data and leave payment
 * to the card's ButtonClickDown, which goes through Pay. Relic and scroll cards then pass through
 * SellOut, while diamond cards stay for further purchases.
 */
#include "game/progression/trader/wandering_trader.h"

#include "engine/anim/tween.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/relic_data_so.h"
#include "game/core/data/scroll_data_so.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/run_holders.h"
#include "game/core/localisation/localisation_system.h"
#include "game/core/presentation/holders.h"
#include "game/progression/money/money_manager.h"
#include "game/progression/relics/relic_manager.h"
#include "game/progression/relics/relic_resources_manager.h"
#include "game/ui_hub/focus/controller_interactive_button.h"
#include "game/ui_hub/focus/controller_select_panel.h"

COMPONENT(WanderingTrader, Component, FIELDS(traderTextMesh));
COMPONENT(WanderingTraderShopCanvas, PanelBase,
          FIELDS(shopButtonsPanel, shopRelicBuyPanel, shopScrollBuyPanel, shopDiamondBuyPanel, goldCountText),
          OPERATIONS(BuyRelicButtonClick, BuyScrollButtonClick, BuyDiamondButtonClick, BackToButtonsPanelButtonClick,
                     ExitShopButtonClick));
COMPONENT(ShopRelicBuyContainer, ContainerBase,
          FIELDS(currentRelicDataSO, relicIcon, relicNameText, relicDescriptionText, coinsPriceText, price,
                 containerColor),
          OPERATIONS(ButtonClickDown));
COMPONENT(ShopRelicBuyPanel, Component, FIELDS(containerPrefab, containerList, refreshTime, refreshButton),
          OPERATIONS(RefreshContainers));
COMPONENT(ShopScrollBuyContainer, ContainerBase,
          FIELDS(scrollDataSO, scrollIconImage, scrollNameText, scrollDescriptionText, priceText, price),
          OPERATIONS(ButtonClickDown));
COMPONENT(ShopScrollBuyPanel, Component, FIELDS(containerPrefab, containerList));
COMPONENT(ShopDiamondBuyContainer, ContainerBase,
          FIELDS(thisDiamondType, diamondIconImage, priceText, diamondNameText, price, normalDiamondSprite,
                 redDiamondSprite, greenDiamondSprite, blueDiamondSprite),
          OPERATIONS(ButtonClickDown));
COMPONENT(ShopDiamondBuyPanel, Component,
          FIELDS(containerPrefab, normalDiamondBuyContainer, redDiamondBuyContainer, greenDiamondBuyContainer,
                 blueDiamondBuyContainer, containerList));

namespace {

/// Pays for a card, if the gold is there.
bool Pay(int price) {
    MoneyManager& money = *MoneyManager::instance;
    // A balance equal to the price is enough. On false nothing was taken and no sound played, so
    // callers must return before handing anything over.
    if (money.goldCount < price) return false;
    money.SpentGold(price);
    AudioManager::instance->PlayGameSound("purchase");
    return true;
}

/// A card that has sold shrinks away and can no longer be focused.
void SellOut(ContainerBase& card) {
    // The shop lies over the paused game, so its tweens run on real time.
    TweenScale(card.node, 0, 0.15f).RealTime();
    // Set at once and not when the tween ends, so a second click on the shrinking card is turned
    // away by the test in ButtonClickDown.
    card.got = true;
    // The marker goes before SubmitButtons, so the sold card no longer carries it when the buttons
    // are submitted again.
    if (const auto marker = card.Get<ControllerInteractiveButton>()) marker->Remove();
    if (const auto shop = card.GetInParents<WanderingTraderShopCanvas>()) shop->SubmitButtons();
}

/// Replaces the cards by a copy of the inactive model for each item, from the top of a portrait page down.
template <class Card, class Items, class Fill>
void Deal(std::vector<Ref<Card>>& list, Ref<Card> model, const Items& items, Fill&& fill) {
    for (Ref<Card> card : list) card->node->Destroy();
    // The list must be empty here, because its size also gives the height of the next card.
    list.clear();
    for (const auto& item : items) {
        const auto card = Clone(model, model->node->Parent());
        // After the first deal the model is inactive, so each copy is switched on explicitly.
        card->SetActive(true);
        fill(*card, item);
        // Placed before push_back, while the list's size is still this card's index: three cards
        // land at 900, 300 and -300.
        card->node->SetLocalPosition({0, 900 - 600 * float(list.size()), 0});
        list.push_back(card);
    }
    model->SetActive(false);
}

}  // namespace

// The trader

void WanderingTrader::OnStart() { traderTextMesh->order = 10; }

void WanderingTrader::OnPointerDown(const PointerEvent&) {
    // During a pause the click is dropped before the sound as well as the shop.
    if (GameManager::instance->gamePausing) return;
    AudioManager::instance->PlayGameSound("panelOpen");
    GameManager::instance->SpawnTraderShop();
}

// The shop

void WanderingTraderShopCanvas::OnFrame() {
    // Read anew each frame, so purchases need not touch the text themselves.
    if (goldCountText) goldCountText->text = fmt::format("{}", MoneyManager::instance->goldCount);
}

// Passing one of the four pages switches the other three off, so pages never overlap.
void WanderingTraderShopCanvas::ShowPage(Ref<Node> page) {
    for (Ref<Node> each : {shopButtonsPanel, shopRelicBuyPanel, shopScrollBuyPanel, shopDiamondBuyPanel}) {
        each->SetActive(each == page);
    }
    // Comes after the loop, when the new page is on and the old one off.
    SubmitButtons();
}

void WanderingTraderShopCanvas::ExitShopButtonClick() {
    // The exchange sets the flag and returns its old value, so a second press cannot call
    // ExitTraderShop twice.
    if (std::exchange(leaving, true)) return;
    // The select panel lives outside this canvas, so its buttons are cleared before the node that
    // owns them is destroyed.
    if (ControllerSelectPanel::instance) ControllerSelectPanel::instance->ClearButtons();
    node->Destroy();
    GameManager::instance->ExitTraderShop();
}

// Relics

void ShopRelicBuyContainer::ShowData() {
    // The relic must be assigned before this call, as the fill function in SpawnRelicContainers
    // does.
    const RelicDataSO& relic = *currentRelicDataSO;
    const ColorManager& colors = *ColorManager::instance;
    relicIcon->sprite = relic.relicIcon;
    relicNameText->text = relic.Title();
    relicDescriptionText->text = relic.Description();
    // The three values follow the order of the colours below: normal, golden, rainbow. A golden
    // relic costs 35.
    price = relic.ByRarity(20, 35, 50);
    containerColor = relic.ByRarity(colors.relicNormalColor, colors.relicGoldenColor, colors.relicRainbowColor);
    coinsPriceText->text = fmt::format("{}", price);
    // This is the image on the card's own node, so the rarity tints the card and not the relic's
    // icon.
    Get<Image>()->color = containerColor;
}

void ShopRelicBuyContainer::ButtonClickDown() {
    // `got` is tested first, since Pay takes the gold as soon as it is called.
    if (got || !Pay(price)) return;
    RelicManager::instance->AddRelic(currentRelicDataSO->relicName);
    SellOut(*this);
}

void ShopRelicBuyPanel::OnStart() {
    // Set before the first deal, which already prints the number on the refresh button.
    refreshTime = 2;
    SpawnRelicContainers();
}

void ShopRelicBuyPanel::SpawnRelicContainers() {
    // The draw leaves its result in the manager's shared list, which the deal reads straight
    // after.
    RelicResourcesManager::instance->GetChooseRelics(3);
    Deal(containerList, containerPrefab, RelicResourcesManager::instance->chooseRelicDataSOsList,
         [](ShopRelicBuyContainer& card, Ref<RelicDataSO> relic) {
             card.currentRelicDataSO = relic;
             card.ShowData();
         });
    refreshButton->node->GetInChildren<Text>()->text =
        fmt::format("{}({})", LocalisationSystem::GetUILocalisedValue("refresh"), refreshTime);
    // Grey only shows that no redraw is left; the refusal itself is in RefreshContainers.
    if (const auto image = refreshButton->Get<Image>()) image->color = refreshTime > 0 ? Color{} : Color::Hex(0x808080);
    // The deal has destroyed the old cards and made new ones, so the shop's buttons are submitted
    // again.
    if (const auto shop = GetInParents<WanderingTraderShopCanvas>()) shop->SubmitButtons();
}

void ShopRelicBuyPanel::RefreshContainers() {
    // A redraw costs no gold, only a count: starting from 2, two calls deal new relics and the
    // third returns here.
    if (refreshTime <= 0) return;
    --refreshTime;
    SpawnRelicContainers();
}

// Scrolls

void ShopScrollBuyContainer::ShowData() {
    const ScrollDataSO& scroll = *scrollDataSO;
    scrollIconImage->sprite = scroll.scrollIcon;
    scrollNameText->text = LocalisationSystem::Pick(scroll.scrollName, scroll.scrollNameCH);
    scrollDescriptionText->text = LocalisationSystem::Pick(scroll.scrollDescription, scroll.scrollDescriptionCH);
    // Unlike the other cards, a scroll has no price worked out here; the field's own value is
    // shown and charged.
    priceText->text = fmt::format("{}", price);
}

void ShopScrollBuyContainer::ButtonClickDown() {
    if (got || !Pay(price)) return;
    // Reached only on a sale, whereas a diamond card calls it on every press.
    PointDown();
    SellOut(*this);
    ScrollDataManager::instance->AddScroll(scrollDataSO->scrollName);
}

void ShopScrollBuyPanel::SpawnContaienrs() {
    std::vector<Ref<ScrollDataSO>> stock;
    const auto scrolls = LoadAll<ScrollDataSO>("ScrollDataSO");
    // The names form the outer loop, so the cards follow this order whatever order the assets load
    // in. A name without an asset gives no card.
    for (std::string_view name : {"life", "power", "upgradeAllLevel"}) {
        for (Ref<ScrollDataSO> scroll : scrolls) {
            if (scroll->scrollName == name) stock.push_back(scroll);
        }
    }
    Deal(containerList, containerPrefab, stock, [](ShopScrollBuyContainer& card, Ref<ScrollDataSO> scroll) {
        card.scrollDataSO = scroll;
        card.ShowData();
    });
}

// Diamonds

void ShopDiamondBuyContainer::SetContainer() {
    struct Kind {
        // A pointer to member lets one constant table name the sprite field of whichever card is
        // being filled.
        Ref<Sprite> ShopDiamondBuyContainer::*sprite;
        int price;
        const char* nameKey;
    };
    // Rows must stay in the order of DiamondType, whose value is the index: GreenDiamond is 2, so
    // it costs 8.
    static constexpr Kind kinds[] = {
        {&ShopDiamondBuyContainer::normalDiamondSprite, 2, "normalDiamond"},
        {&ShopDiamondBuyContainer::redDiamondSprite, 5, "redDiamond"},
        {&ShopDiamondBuyContainer::greenDiamondSprite, 8, "greenDiamond"},
        {&ShopDiamondBuyContainer::blueDiamondSprite, 10, "blueDiamond"},
    };
    const Kind& kind = kinds[int(thisDiamondType)];
    diamondIconImage->sprite = this->*kind.sprite;
    price = kind.price;
    priceText->text = fmt::format("{}", price);
    if (diamondNameText) diamondNameText->text = LocalisationSystem::GetUILocalisedValue(kind.nameKey);
}

void ShopDiamondBuyContainer::ButtonClickDown() {
    PointDown();
    // There is no `got` test, so one card sells repeatedly: with 12 gold, two red diamonds at 5
    // leave 2 and a third press is refused.
    if (!Pay(price)) return;
    MoneyManager& money = *MoneyManager::instance;
    switch (thisDiamondType) {
        case DiamondType::NormalDiamond: money.AddDiamond(1); break;
        case DiamondType::RedDiamond: money.AddRedDiamond(1); break;
        case DiamondType::GreenDiamond: money.AddGreenDiamond(1); break;
        case DiamondType::BlueDiamond: money.AddBlueDiamond(1); break;
    }
    ShakeRotation(node, 0.1f, 20, 20, 20).RealTime();
}

void ShopDiamondBuyPanel::SpawnContainers() {
    containerList.clear();
    // The model is on while it is copied, so the clones start active, and goes off again
    // afterwards.
    containerPrefab->SetActive(true);
    // Same order as DiamondType, because the loop below turns the index into the type.
    Ref<ShopDiamondBuyContainer>* const cards[] = {&normalDiamondBuyContainer, &redDiamondBuyContainer,
                                                   &greenDiamondBuyContainer, &blueDiamondBuyContainer};
    for (auto card : cards) *card = Clone(containerPrefab, containerPrefab->node->Parent());
    containerPrefab->SetActive(false);
    constexpr int count = std::size(cards);
    for (int i = 0; i < count; ++i) {
        ShopDiamondBuyContainer& card = **cards[i];
        containerList.push_back(*cards[i]);
        // The type comes before SetContainer, which looks up the sprite, price and name by it.
        card.thisDiamondType = ShopDiamondBuyContainer::DiamondType(i);
        card.SetContainer();
        // Spreads the column 400 apart: four cards stand at 800, 400, 0 and -400.
        card.node->SetLocalPosition({0, 200.f * (count - 1) + 200 - 400.f * i, 0});
    }
}
