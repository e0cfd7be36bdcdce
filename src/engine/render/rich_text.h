#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

struct StyledCharacter {
    char32_t code = 0;
    float size = 0;
    bool bold = false;
    std::optional<Color> color;
};

/// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

/// The characters of `text`, styled like `plain` except where `<b>`, `<size=…>` and `<color=…>` say otherwise.
/// Tags nest and need not be closed; one that cannot be understood stays in the text.
std::vector<StyledCharacter> ParseRichText(std::string_view text, const StyledCharacter& plain);

/// Just those characters, in UTF-8.
std::string WithoutTags(std::string_view text);
