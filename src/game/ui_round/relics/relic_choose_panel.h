#pragma once

#include "game/ui_round/choice/choice_card.h"
#include "game/ui_round/choice/choice_panel.h"

class RelicDataSO;

enum class RelicChoosePanelEnum { Three, One, Customized, OneOfFour, TwoOfFive };

/// The card of an offered relic. If the relic serves one type of weapon, hovering shows which weapons those are.
class RelicChooseContainer : public ChoiceCard {
public:
    Ref<RelicDataSO> currentRelicDataSO;
    Ref<Image> containerImagge;  ///< Takes the rarity's colour.
    Ref<Image> relicIconImage;
    Ref<Text> relicNameText, relicDescriptionText;
    Ref<Text> probabilityOfOrruranceText;  ///< Names the rarity.
    Ref<Image> flowLight;                  ///< Shines on golden and rainbow cards; optional.
    bool mouseOn = false;

    void OnEnable() override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void AnimationOver() override;

    void ShowRelicData();
    /// 0 is golden light, 1 the rainbow.
    void SpawnImageFlowLight(int colorIndex);
    void ShowSuitForWeapons();

private:
    void Pick() override;
    void HideSuitForWeapons();
    bool ServesOneWeaponType() const;
};

/// The choice of a relic. Its opener sets the kind after spawning it.
class RelicChoosePanel : public ChoicePanel {
public:
    using RelicChoosePanelEnum = ::RelicChoosePanelEnum;

    static inline Ref<RelicChoosePanel> instance;  ///< The newest.

    RelicChoosePanelEnum thisRelicChoosePanelEnum = RelicChoosePanelEnum::Three;
    Ref<RelicChooseContainer> containerPrefab;
    std::vector<Ref<RelicChooseContainer>> containerList;
    Color relicNormalColor, relicGoldenColor, relicRainbowColor;
    int refreshTime = 0;  ///< Refreshes left.
    Ref<Text> refreshButtonText;
    Ref<Image> refreshButtonImage;
    bool sortVertical = false;
    float containerDistance = 500;
    Ref<Image> treasureImage;                      ///< The chest; optional.
    std::vector<std::string> customRelicNameList;  ///< The offer of the kind Customized.
    bool isRewardRelic = false;                    ///< It offers what the last profile levels unlocked.
    int canChooseTime = 1;                         ///< Picks left.
    Ref<Text> titleText;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void LoadData() { refreshTime = RefreshCount(); }
    void ShowRefreshButtonText();
    void SpawnContainers() override;
    /// Deals without the chest.
    void FastOpen();
    void RefreshContainers();
    /// Uses up a pick; the last one closes the panel and resumes the game.
    void ChoosenRelic();
    void CloseButtonClick() { ChoosenRelic(); }

private:
    std::vector<Ref<RelicDataSO>> DrawOffer() const;
    void FitCards();
    void FinishReward();

    bool dealt = false;
};
