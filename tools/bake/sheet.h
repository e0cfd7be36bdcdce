#pragma once

#include <array>

#include "common.h"

/// One sprite of an art sheet, ready to be drawn. docs/ASSETS.md describes the sheet format.
struct SpriteSource {
    std::string name;
    Place place;
    std::string svg;            ///< A document of its own that fills whatever viewport it is drawn to.
    int width = 0, height = 0;  ///< Texels.
    double logicalWidth = 0, logicalHeight = 0;
    double pivotX = 0, pivotY = 0;  ///< 0..1 from the bottom left.
    std::array<double, 4> slice{};  ///< Left, bottom, right, top, in logical pixels.
    bool extrude = false;           ///< Its edge texels are repeated outwards.
};

struct SourceFile {
    fs::path path;
    std::string text;
};

/// Every sprite of `sheet`, one per symbol and palette; each may use the definitions of `common`.
std::vector<SpriteSource> ReadSheet(const SourceFile& sheet, const SourceFile& common);
