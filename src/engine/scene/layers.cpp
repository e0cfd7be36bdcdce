/*
 * Reads the layer table and turns layer names into indices and bit masks. A layer's index is the
 * position of its row, and it is also the layer's bit in a mask, so reordering the rows changes
 * both.
 */
#include "engine/scene/layers.h"

#include "engine/assets/resources.h"
#include "engine/base/log.h"

static std::optional<Layer> FindLayer(const std::vector<std::string>& names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional(Layer{static_cast<int>(found - names.begin())});
}

static Layer ReadLayer(const std::vector<std::string>& names, const Data& data) {
    const auto layer = FindLayer(names, data.Text());
    if (!layer) data.Fail(fmt::format("there is no layer '{}'", data.Text()));
    return *layer;
}

Layers::Layers() {
    const Data* table = Service<Resources>().Document("layers");
    if (!table) Fail("layers.yaml is missing");
    for (const Data& row : table->Entries()) names.push_back(row.Key());
    // Checked before the shifts below, as shifting a 32-bit value by 32 or more is undefined.
    if (names.size() > met.size()) table->Fail("expected at most 32 layers");

    // A second pass, so that a row may name a layer that comes further down.
    for (size_t index = 0; index < names.size(); ++index) {
        for (const Data& name : table->Entries()[index].Items()) {
            const int other = ReadLayer(names, name).index;
            // Sets both directions, so naming a pair in one row is enough: row 2 naming layer 5
            // sets bit 5 in `met[2]` and bit 2 in `met[5]`.
            met[index] |= 1u << other;
            met[other] |= 1u << index;
        }
    }
}

Layer Layer::Named(std::string_view name) {
    const auto layer = FindLayer(Service<Layers>().Names(), name);
    if (!layer) Fail("there is no layer '{}'", name);
    return *layer;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask{0};
    for (std::string_view name : names) mask.bits |= Of(name).bits;
    return mask;
}

void ReadData(const Data& data, Layer& layer) { layer = ReadLayer(Service<Layers>().Names(), data); }

void ReadData(const Data& data, LayerMask& mask) {
    if (data.IsMap()) {
        // Inverts all the bits, so positions that no layer uses are set too.
        mask.bits = ~data["except"].As<LayerMask>().bits;
        return;
    }
    mask.bits = 0;
    // Layers 0 and 3 give 1 | 8 = 9; a layer listed twice changes nothing.
    for (Layer layer : data.As<std::vector<Layer>>()) mask.bits |= 1u << layer.index;
}
