/*
 * `list` is the open state: Click spawns and fills it, OnFrame moves the mark while it exists, and
 * Close empties it. Picks by key and by row both end in Pick, which alone changes `value` here.
 */
#include "engine/ui/dropdown.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

// It reads the keys before anything else can, so as to keep them from the panel beneath its list.
COMPONENT(Dropdown, Button, FIELDS(options, value, caption, listTemplate, onChange), ORDER(-100));

namespace {
constexpr float stepInterval = 0.16f;
}

void Dropdown::OnFrame() {
    if (!list) return;
    const float vertical = Input::RawAxis(InputAxis::Vertical);
    const bool submitted = Input::Down(InputButton::Submit);
    Input::ResetAxes();
    // Letting go clears the wait, so the next press steps at once. A held key steps again after
    // 0.16 s, which is ten frames of 1/60 s.
    stepWait = vertical == 0 ? 0 : stepWait - Time::frame;
    if (vertical != 0 && stepWait <= 0) {
        stepWait = stepInterval;
        // Up lowers the index, as the first option is at the top.
        Mark(marked + (vertical > 0 ? -1 : 1));
    }
    if (submitted) Pick(marked);
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    Close();
}

void Dropdown::Arrange() {
    Button::Arrange();
    if (caption) caption->text = value >= 0 && value < std::ssize(options) ? options[value] : "";
}

void Dropdown::Click() {
    // Without options there would be no row for Mark to clamp to.
    if (list || options.empty()) return;
    list = Spawn(listTemplate);
    list->GetInChildren<Button>()->clicked = [self = Ref(this)] { self->Close(); };
    const auto view = list->GetInChildren<ScrollView>();
    AddRows(view->content->node);
    // PlaceList reads the content's height, which is known only once the new rows are laid out.
    list->Get<Canvas>()->LayOut();
    PlaceList(*view);
    Mark(value);
}

void Dropdown::AddRows(Ref<Node> content) {
    const auto model = content->GetInChildren<Toggle>(Inactive::Include);
    rows.clear();
    for (int i = 0; i < std::ssize(options); ++i) {
        const auto row = rows.emplace_back(Clone(model, content));
        row->SetActive(true);
        row->GetInChildren<Text>()->text = options[i];
        row->clicked = [self = Ref(this), i] { self->Pick(i); };
    }
}

void Dropdown::PlaceList(ScrollView& view) {
    RectTransform& frame = *view.Get<RectTransform>();
    const Bounds own = ScreenBounds(*node);
    const Vec2 size(own.Size().x / Canvas::Scale(), std::min(frame.Size().y, view.content->Size().y));
    const float height = size.y * Canvas::Scale();
    // With a height of 300, a button whose bottom is at 400 gets a list centred at 250; one whose
    // bottom is at 200 gets it above.
    const float centerY = own.min.y >= height ? own.min.y - height / 2 : own.max.y + height / 2;
    frame.SetSize(size);
    frame.PlaceCenter(list->ToLocal({own.Center().x, centerY, 0}));
}

void Dropdown::Mark(int index) {
    // Stops at the ends and does not wrap: with three rows, -1 becomes 0 and 3 becomes 2.
    marked = std::clamp<int>(index, 0, std::ssize(rows) - 1);
    for (const auto& row : rows) row->isOn = row == rows[marked];
    list->GetInChildren<ScrollView>()->Reveal(*rows[marked]->node);
}

void Dropdown::Pick(int index) {
    // Closed first, so `onChange` finds the list gone and the new value set. Picking the current
    // option only closes.
    Close();
    if (std::exchange(value, index) != index) onChange.Invoke(*node, std::to_string(index));
}

void Dropdown::Close() {
    if (list) std::exchange(list, nullptr)->Destroy();
}
