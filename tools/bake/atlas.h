#pragma once

#include "job.h"

/// One job per sheet below `assets`/art. Each packs its sprites into pages, atlas/<family>.<n>.png (straight alpha).
std::vector<Job> AtlasJobs(const fs::path& assets);

/// Joins the baked sheets' lists into sprites.txt, one line per sprite:
///
///     path page x y w h logicalWidth logicalHeight pivotX pivotY sliceLeft sliceBottom sliceRight sliceTop
///
/// The page is a file relative to the baked folder; x, y, w and h are texels from its top left.
void WriteSpriteIndex(const fs::path& baked);

/// Draws the whole of an SVG document into a PNG file of that size.
void RenderPng(std::string_view svg, int width, int height, const fs::path& file, const Place& place);
