#pragma once

/// Which variant of the templates this launch builds; set before the first is loaded. With `touch` on, a node's
/// `touch:` key is applied after its other keys, and may hold any of them, `base` included:
///
///     - {name: money, base: UI/panel, position: [32, -28], touch: {position: [40, -60], scale: 1.6}}
struct TemplateVariant {
    bool touch = false;
};
