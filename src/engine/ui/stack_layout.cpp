/*
 * Gathers the children into lines, measures the block they form, and places each child by its
 * centre. It overrides the children's own positions whenever it runs, and reads their sizes as
 * they stand then.
 */
#include "engine/ui/stack_layout.h"

#include "engine/ui/rect_transform.h"

COMPONENT(StackLayout, Widget, FIELDS(direction, spacing, perLine, align, padding, grow));

namespace {

struct Line {
    std::vector<RectTransform*> items;
    Vec2 size;
};

/// `along` is the axis of a line: 0 for x, 1 for y.
std::vector<Line> GatherLines(const Node& node, int along, int perLine, float spacing) {
    std::vector<Line> lines;
    for (const Node* child : node.Children()) {
        const auto rect = child->Get<RectTransform>();
        // Skipped children take no room and leave no gap.
        if (!rect || !child->ActiveSelf() || child->Dying()) continue;
        // With perLine at 0 this holds only for the first child, since a line in the list already
        // has an item; all then share one line.
        if (lines.empty() || std::ssize(lines.back().items) == perLine) lines.emplace_back();
        Line& line = lines.back();
        line.size[along] += rect->Size()[along] + (line.items.empty() ? 0 : spacing);
        line.size[1 - along] = std::max(line.size[1 - along], rect->Size()[1 - along]);
        line.items.push_back(rect.Get());
    }
    return lines;
}

}  // namespace

void StackLayout::Arrange() {
    const int along = direction == Direction::Row ? 0 : 1, across = 1 - along;
    const std::vector<Line> lines = GatherLines(*node, along, perLine, spacing);
    Vec2 block;
    for (const Line& line : lines) {
        block[along] = std::max(block[along], line.size[along]);
        block[across] += line.size[across] + (&line == &lines.front() ? 0 : spacing);
    }
    // Done before the area is read below, so that the children are placed in the grown rectangle.
    if (const auto rect = Get<RectTransform>(); rect && grow) {
        // A grid gains lines, so it grows across them; a single line grows along itself.
        const int axis = perLine > 0 ? across : along;
        Vec2 size = rect->Size();
        size[axis] = block[axis] + 2 * padding[axis];
        rect->SetSize(size);
    }

    // Offsets count in reading order, from the top left corner.
    const Bounds area = AreaOf(*node);
    // align.y counts up from the bottom but offsets count down from the top, so it is flipped.
    const Vec2 share(align.x, 1 - align.y);
    // Children of 100 and 60 with spacing 16 make a block of 176; in a width of 300 with padding
    // 10 and align 0.5 it starts at 10 + 104 * 0.5 = 62.
    Vec2 lineStart = padding + (area.Size() - 2.f * padding - block) * share;
    for (const Line& line : lines) {
        Vec2 offset = lineStart;
        for (RectTransform* item : line.items) {
            const Vec2 size = item->Size();
            // Children smaller than their line are aligned within it by the same share.
            offset[across] = lineStart[across] + (line.size[across] - size[across]) * share[across];
            item->PlaceCenter({area.min.x + offset.x + size.x / 2, area.max.y - offset.y - size.y / 2});
            offset[along] += size[along] + spacing;
        }
        lineStart[across] += line.size[across] + spacing;
    }
}
