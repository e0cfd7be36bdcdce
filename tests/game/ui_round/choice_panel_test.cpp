/*
 * Plays a choice panel of numbered cards through its life: the deal, the reveal, the pick and the
 * closing. The panel deals from a running count, a card's pick climbs to the panel that holds it,
 * and the panel records the number and closes itself once enough are taken. The tests open the
 * panel with the game paused and then read its count, its picks and the cards on show to tell
 * whether a key press dealt, picked or did nothing.
 */
#include "game/ui_round/choice/choice_panel.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/flow/game_manager.h"
#include "game/ui_round/choice/choice_card.h"
#include "support/game_test.h"

namespace {

struct NumberChoiceCard : ChoiceCard {
    int number = 0;

    void Pick() override;
};
COMPONENT(NumberChoiceCard, ChoiceCard);

/// Offers the next three numbers each time.
struct NumberChoicePanel : ChoicePanel {
    Ref<NumberChoiceCard> model;
    Ref<Image> chest;
    std::vector<Ref<NumberChoiceCard>> list;
    std::vector<int> picked;
    size_t picks = 1;
    int last = 0;

    void OnStart() override { SubmitButtons(); }
    void SpawnContainers() override {
        PutAwayChest(chest, 1);
        // A braced list is evaluated from left to right, so the first deal is 1, 2, 3 and the next
        // 4, 5, 6.
        Deal(list, model, std::array{++last, ++last, ++last}, [](NumberChoiceCard& card, int number) {
            card.number = number;
            card.node->Find("title")->Get<Text>()->text = fmt::format("Card {}", number);
        });
        LineUp(500, false);
        Reveal();
    }
    void Take(int number) {
        picked.push_back(number);
        if (picked.size() >= picks) std::ignore = Close(0.5f, 0.5f);
    }
};
COMPONENT(NumberChoicePanel, ChoicePanel, FIELDS(model, chest));

// Defined below the panel because it calls Take, which needs the panel's whole type.
void NumberChoiceCard::Pick() { GetInParents<NumberChoicePanel>()->Take(number); }

struct ChoicePanelTest : GameTest {
    Ref<NumberChoicePanel> panel;

    void SetUp() override {
        Open();
        Wait(1);
    }
    void Open() {
        Start("Bare");
        panel = Spawn<NumberChoicePanel>("Fixtures/choicePanel", Spawn("UI/canvas"));
        GameManager::instance->GamePause();
    }
    int CardsShown() const { return std::ssize(panel->node->GetAllInChildren<NumberChoiceCard>()); }
};

TEST_F(ChoicePanelTest, KeysOpenTheChestAndPickTheMiddleCard) {
    Press(Key::Return);
    ASSERT_TRUE(Until([&] { return CardsShown() > 0; }, 2));
    EXPECT_EQ(CardsShown(), 1);
    EXPECT_FALSE(Shows("Card 1"));
    Wait(0.8f);
    EXPECT_TRUE(Shows("Card 3"));
    // Three cards 500 apart around the middle stand at -500, 0 and 500.
    EXPECT_EQ(panel->list[0]->node->LocalPosition().x, -500);
    Press(Key::Return);
    EXPECT_EQ(panel->picked, std::vector{2});
}

TEST_F(ChoicePanelTest, AClosingPanelTakesNoSecondPickAndThePickedCardOutlivesIt) {
    panel->SpawnContainers();
    Wait(1);
    // A copy of the list, as the panel that holds it is gone by the time the cards are checked.
    const auto cards = panel->list;
    ClickLabel("Card 1");
    cards[0]->ButtonClickDown();
    cards[1]->ButtonClickDown();
    EXPECT_EQ(panel->picked, std::vector{1});

    GameManager::instance->GameUnPause();
    Wait(0.7f);
    EXPECT_FALSE(panel);
    EXPECT_TRUE(cards[0]);
    Wait(0.4f);
    EXPECT_FALSE(cards[0]);
}

TEST_F(ChoicePanelTest, ARefreshStopsTheRunningReveal) {
    panel->SpawnContainers();
    Wait(0.1f);
    panel->SpawnContainers();
    Wait(0.15f);
    // The second deal is 0.15 s old and shows one card, though 0.25 s have passed since the first.
    EXPECT_EQ(CardsShown(), 1);
    Wait(1);
    EXPECT_EQ(CardsShown(), 3);
    EXPECT_TRUE(Shows("Card 4"));
}

TEST_F(ChoicePanelTest, KeysReachTheSecondPickOfTwo) {
    panel->picks = 2;
    panel->SpawnContainers();
    for (int pick = 0; pick < 2; ++pick) {
        Wait(1.5f);
        Press(Key::Return);
    }
    // The middle card goes first, and with it gone the next Return takes card 1.
    EXPECT_EQ(panel->picked, (std::vector{2, 1}));
}

/// Return pressed a while after a panel that deals as it opens, as the rewards of a level do, and the card it takes.
struct FastOpenRow {
    float wait;
    int picked;
};

/// Its Again and Close come before the cards among its buttons.
class FastOpenChoicePanel : public ChoicePanelTest, public testing::WithParamInterface<FastOpenRow> {
protected:
    // The base SetUp is not called, for its second of waiting would come between opening and
    // dealing.
    void SetUp() override {
        Open();
        panel->chest->node->SetActive(false);
        panel->SpawnContainers();
    }
};

TEST_P(FastOpenChoicePanel, KeysPickACardAndNeverDealAgain) {
    Wait(GetParam().wait);
    Press(Key::Return);
    // A second deal would have raised this to 6.
    EXPECT_EQ(panel->last, 3) << "dealt again";
    EXPECT_EQ(panel->picked, std::vector{GetParam().picked});
    EXPECT_TRUE(panel->Closing());
}

INSTANTIATE_TEST_SUITE_P(ChoicePanelTest, FastOpenChoicePanel,
                         testing::Values(FastOpenRow{0.15f, 1},  // the only card shown yet
                                         FastOpenRow{1, 2}));    // the middle one, once all are shown

}  // namespace
