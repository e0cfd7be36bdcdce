#pragma once

#include "engine/scene/scene.h"
#include "game/ui_round/panels/panel_base.h"

class Image;
class Text;

/// What the choice panels share. Each opens over the paused game, perhaps shows a chest, deals cards from an inactive
/// model among its children, may deal them again, and closes once. All of it runs on real time.
///
///     void DevicesChoosePanel::SpawnContainers() {
///         PutAwayChest(treasureBoxImage, 0.5f);
///         Deal(containerList, containerPrefab, offer, [](DeviceChooseContainer& card, Ref<DeviceDataSO> device)
///         {...}); LineUp(gapDistance, verticalSort); Reveal();
///     }
class ChoicePanel : public PanelBase {
public:
    /// Draws an offer and deals it; the chest calls it as its lid opens.
    virtual void SpawnContainers() = 0;

    /// From then on it takes no pick and no press.
    bool Closing() const { return closing; }
    /// Hands the buttons to the focus navigation, preferring the second card, or the first that is left, also over a
    /// focus that the first card took while the others came.
    void SubmitCards();
    /// A phone turned while the cards are out lines them up again.
    void OnLateFrame() override;

protected:
    /// How often the player may ask for another offer.
    static int RefreshCount();
    /// Writes `label` and the count in brackets, and greys the button when none is left.
    static void ShowRefreshCount(Image& button, Text& text, std::string_view label, int left);
    /// Shrinks the chest, if there is one, and takes it out of reach.
    static void PutAwayChest(Ref<Image> chest, float seconds);

    /// Replaces the cards by an inactive copy of the model for each offer, filled by `fill(card, offer)`.
    template <class Card, class Offers, class Fill>
    void Deal(std::vector<Ref<Card>>& list, Ref<Card> model, const Offers& offers, Fill&& fill) {
        DiscardCards();
        list.clear();
        model->SetActive(false);
        for (const auto& offer : offers) fill(*list.emplace_back(AddCard(model->node)->template Get<Card>()), offer);
    }
    /// Centres a line of `places` places, by default one for each card, and fills it from the left or the bottom. Held
    /// sideways, a column of `distance` between rows stands in two columns side by side, and a table of cards that is
    /// not the panel itself shrinks to the room that the title and buttons leave; when the rows are too many for the
    /// buttons below them, the buttons take the place beside an odd card out.
    void LineUp(float distance, bool vertical, std::optional<int> places = {});
    /// Shows the cards one by one, or with an interval of 0 all at once, then hands them to the focus navigation.
    void Reveal(float interval = 0.2f);
    /// Takes the buttons back, shrinks the panel and has it destroyed after a while of game time.
    /// False, and nothing is done, when it is closing already.
    [[nodiscard]] bool Close(float shrinkSeconds, float destroySeconds);

private:
    void DiscardCards();
    Ref<Node> AddCard(Ref<Node> model);
    Routine RevealCards(float interval);

    /// Between two columns of cards, held sideways.
    static constexpr float cardSpacing = 60;
    /// Held sideways, the height that the title and the buttons take from the cards, and that the title takes alone.
    static constexpr float sidewaysMargins = 400, sidewaysTitle = 240;
    /// Held sideways, the least room between the cards and each side of the screen: what two columns of full-size
    /// cards leave on a screen of 16 by 9.
    static constexpr float sidewaysSides = 10;

    struct Line {
        float distance = 0;
        bool vertical = false;
        std::optional<int> places;
        bool sideways = false;
    };

    std::vector<Ref<Node>> cards;
    std::optional<Line> line;  ///< How the cards were last lined up.
    Vec2 buttonsBelow{NAN};    ///< Where the buttons stand sideways below the cards, as authored.
    RoutineId reveal{};
    bool closing = false;
};
