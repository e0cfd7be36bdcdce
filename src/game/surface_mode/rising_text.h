#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/scene/component.h"

/// A world text of the surface mode: made from `path` at `position`, it shows `text`, rises `rise` units over `seconds`
/// and is gone after `lifetime`. The colour is the template's unless one is given.
void RisingText(std::string_view path, Vec3 position, const std::string& text, float rise, float seconds,
                float lifetime, const Color* color = nullptr);
