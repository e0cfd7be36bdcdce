#include "game/ui_round/choice/choice_panel.h"

#include <climits>
#include <cmath>

#include "engine/anim/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/groups.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/turned_pose.h"
#include "game/core/levels/data_manager.h"
#include "game/core/settings/debug_manager.h"
#include "game/ui_hub/focus/controller_interactive_button.h"
#include "game/ui_hub/focus/controller_select_panel.h"
#include "game/ui_round/choice/container_choose_effect.h"

COMPONENT(ChoicePanel, PanelBase, OPERATIONS(SpawnContainers));

namespace {
bool OnOffer(Ref<Node> card) { return card && !card->Get<ContainerChooseEffect>(); }
}  // namespace

void ChoicePanel::SubmitCards() {
    const bool secondIsLeft = cards.size() > 1 && OnOffer(cards[1]);
    const auto preferred = secondIsLeft ? cards.begin() + 1 : std::ranges::find_if(cards, OnOffer);
    if (preferred != cards.end()) {
        const auto marker = (*preferred)->Get<ControllerInteractiveButton>();
        marker->navigationButton = true;
        // A focus that the first card took while the others came moves on.
        ControllerSelectPanel& focus = *ControllerSelectPanel::instance;
        const auto first = cards.front() ? cards.front()->Get<ControllerInteractiveButton>() : nullptr;
        if (first && focus.currentSelectedButton == first) focus.currentSelectedButton = marker;
    }
    SubmitButtons();
}

int ChoicePanel::RefreshCount() {
    if (DebugManager::instance->unLimitedRefresh) return INT_MAX;
    return TruncateToInt(DataManager::instance->othersChooseRefreshTimeValue);
}

void ChoicePanel::ShowRefreshCount(Image& button, Text& text, std::string_view label, int left) {
    text.text = fmt::format("{}({})", label, left);
    if (left <= 0) button.color = Color::grey;
}

void ChoicePanel::PutAwayChest(Ref<Image> chest, float seconds) {
    if (!chest) return;
    TweenScale(chest->node, 0, seconds).RealTime();
    chest->Get<Button>()->SetEnabled(false);
    // A marker that was merely disabled would be collected again, and keep the focus from the cards.
    if (const auto marker = chest->Get<ControllerInteractiveButton>()) marker->Remove();
}

void ChoicePanel::OnLateFrame() {
    if (!line || closing || !CanvasTurnedFrom(*node, line->sideways)) return;
    LineUp(line->distance, line->vertical, line->places);
}

void ChoicePanel::LineUp(float distance, bool vertical, std::optional<int> places) {
    line = Line{distance, vertical, places, OnTurnedCanvas(*node)};
    const int count = places.value_or(std::ssize(cards));
    // A card that was picked has left the line, and the table.
    const auto model = std::ranges::find_if(cards, OnOffer);
    if (model == cards.end()) return;
    const Ref<Node> table = (*model)->Parent();
    if (!vertical || !line->sideways) {
        const float middle = (count - 1) / 2.f;
        for (int i = 0; i < std::ssize(cards); ++i) {
            if (OnOffer(cards[i]))
                cards[i]->SetLocalPosition((vertical ? Axis::up : Axis::right) * (distance * (i - middle)));
        }
        if (table != node) table->SetLocalScale(1);
        return;
    }
    // Held sideways, the column stands in two, read in rows from the top left; a last card alone stands in the middle.
    // Cards that stand on a table of their own shrink with it to what the screen leaves between title and buttons.
    // Rows too many for that leave the buttons the place beside the card alone, and the cards the room below the title.
    const Vec2 card = (*model)->Get<RectTransform>()->Size();
    const int rows = (count + 1) / 2;
    const Vec2 lines{2 * card.x + cardSpacing, card.y + std::abs(distance) * float(rows - 1)};
    const Vec2 screen = node->GetInParents<Canvas>()->size;
    const auto buttons = node->Find("buttons") ? node->Find("buttons")->Get<TurnedPose>() : nullptr;
    const bool beside = buttons && count % 2 == 1 && lines.y > screen.y - sidewaysMargins;
    const Vec2 room = screen - Vec2(2 * sidewaysSides, beside ? sidewaysTitle : sidewaysMargins);
    const float scale = table == node ? 1 : std::min({1.f, room.x / lines.x, room.y / lines.y});
    const float drop = beside ? sidewaysTitle / 2 / scale : 0;
    const auto place = [&](int i) {
        const bool alone = i == count - 1 && count % 2 == 1 && !beside;
        const float x = alone ? 0 : (card.x + cardSpacing) * (float(i % 2) - 0.5f);
        return Vec3(x, std::abs(distance) * ((float(rows) - 1) / 2 - float(i / 2)) - drop, 0);
    };
    for (int i = 0; i < std::ssize(cards); ++i) {
        if (OnOffer(cards[i])) cards[i]->SetLocalPosition(place(i));
    }
    if (table != node) table->SetLocalScale(scale);
    if (!buttons) return;
    if (std::isnan(buttonsBelow.x)) buttonsBelow = buttons->position;
    buttons->MoveSideways(beside ? Vec2(table->LocalPosition() + place(count) * scale) : buttonsBelow);
}

void ChoicePanel::Reveal(float interval) { reveal = Run(RevealCards(interval)); }

bool ChoicePanel::Close(float shrinkSeconds, float destroySeconds) {
    if (std::exchange(closing, true)) return false;
    Stop(reveal);
    for (const auto& marker : node->GetAllInChildren<ControllerInteractiveButton>()) marker->SetEnabled(false);
    for (const auto& button : node->GetAllInChildren<Button>()) button->SetEnabled(false);
    ControllerSelectPanel::instance->ClearButtons();

    const auto group = node->Add<CanvasGroup>();
    group->catchesPointer = false;
    TweenFade(group, 0, shrinkSeconds).RealTime();
    TweenScale(node, 0, shrinkSeconds).RealTime();
    node->DestroyAfter(destroySeconds);
    return true;
}

void ChoicePanel::DiscardCards() {
    Stop(reveal);
    for (const Ref<Node>& card : std::exchange(cards, {})) {
        if (OnOffer(card)) card->DestroyNow();
    }
}

Ref<Node> ChoicePanel::AddCard(Ref<Node> model) { return cards.emplace_back(Clone(model, model->Parent())); }

Routine ChoicePanel::RevealCards(float interval) {
    for (size_t i = 0; i < cards.size(); ++i) {
        if (i > 0 && interval > 0) co_await RealSeconds(interval);
        cards[i]->SetActive(true);
        // A panel that deals as it opens has handed its buttons over already, and they are collected while the
        // first card is the only one: the focus would fall on Reroll or Close, whichever comes first, and stay there.
        if (i == 0) cards[0]->Get<ControllerInteractiveButton>()->navigationButton = true;
    }
    SubmitCards();
}
