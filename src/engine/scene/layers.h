#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Data;

/// One of up to 32 groups of nodes, for contacts, queries and cameras. In data: its name.
struct Layer {
    int index = 0;

    /// Throws for a name that layers.yaml lacks. Look it up once, not in a hot loop.
    static Layer Named(std::string_view name);
    bool operator==(const Layer&) const = default;
};

/// A set of layers; all of them by default. In data: a name, a list of names, or {except: [names]}.
struct LayerMask {
    uint32_t bits = ~0u;

    static LayerMask Of(std::initializer_list<std::string_view> names);
    static LayerMask Of(std::string_view name) { return {1u << Layer::Named(name).index}; }
    bool Has(Layer layer) const { return bits >> layer.index & 1; }
};

void ReadData(const Data& data, Layer& layer);
void ReadData(const Data& data, LayerMask& mask);

/// The service that holds layers.yaml, which maps each layer's name to the layers it meets. Meeting is mutual, and
/// the first layer is the one that nodes have by default.
class Layers {
public:
    Layers();

    LayerMask MetBy(Layer layer) const { return {met[layer.index]}; }
    const std::vector<std::string>& Names() const { return names; }

private:
    std::vector<std::string> names;
    std::array<uint32_t, 32> met{};
};
