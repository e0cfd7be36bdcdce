/*
 * Turns tagged UTF-8 text into characters that each carry their own style. ParseRichText goes
 * through the text once: it offers what lies between a `<` and the next `>` to OpenTags, and takes
 * a single character where there is no such tag or it is refused. OpenTags keeps one stack each
 * for size, weight and colour, with the plain style at the bottom and the current one on top.
 * Carriage returns are dropped on the way.
 */
#include "engine/render/rich_text.h"

#include <bit>
#include <cstdint>

#include "engine/base/text.h"

namespace {

/// Removes one character from the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = uint8_t(text.front());
    text.remove_prefix(1);
    // The ones at the top of the first byte give the length of the sequence: none for ASCII, two
    // to four for longer ones. A single one marks a continuation byte, which cannot come first.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'\ufffd';
    // Keeps the lead's payload: for a length of 3 the mask is 0x0f, four bits, and each further
    // byte adds six.
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text, so the next call starts with it and
        // no good character is lost.
        if (text.empty() || std::countl_one(uint8_t(text.front())) != 1) return U'\ufffd';
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

void AppendCharacter(std::string& text, char32_t code) {
    constexpr uint8_t leads[] = {0, 0xc0, 0xe0, 0xf0};
    // Counts the bytes after the lead. For U+00E9 it is 1: the lead becomes 0xc0 | 3 = 0xc3, and
    // the low six bits give 0xa9.
    const int tail = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    text += char(leads[tail] | code >> 6 * tail);
    for (int i = tail - 1; i >= 0; --i) text += char(0x80 | (code >> 6 * i & 0x3f));
}

std::optional<float> ParseSize(std::string_view text, float plainSize) {
    const bool percent = text.ends_with('%');
    const std::optional<float> number = ParseNumber<float>(text.substr(0, text.size() - percent));
    if (!number || *number <= 0) return {};
    // A percentage is of the plain size, not of the enclosing tag's: 150% with a plain size of 20
    // is 30, however deep it is nested.
    return percent ? plainSize * *number / 100 : *number;
}

std::optional<Color> ParseColor(std::string_view text) {
    // The game's own shades, which read well on its dark panels.
    constexpr std::pair<std::string_view, Color> names[] = {
        {"white", Color::white},          {"black", Color::black},          {"grey", Color::Hex(0xc3bfe6)},
        {"red", Color::Hex(0xff5d73)},    {"green", Color::Hex(0x63e06b)},  {"blue", Color::Hex(0x5b9dff)},
        {"yellow", Color::Hex(0xffd23f)}, {"orange", Color::Hex(0xef7d24)}, {"cyan", Color::Hex(0x4be3ff)},
        {"purple", Color::Hex(0xb58cff)}};
    for (const auto& [name, color] : names) {
        if (text == name) return color;
    }
    return Color::Parse(text);
}

class OpenTags {
public:
    explicit OpenTags(const StyledCharacter& plain) : sizes{plain.size}, weights{plain.bold}, colors{plain.color} {}

    /// Returns false if `tag`, given without its brackets, is not one of ours.
    bool Apply(std::string_view tag) {
        if (tag == "b") return Open(weights, std::optional(true));
        if (tag.starts_with("size=")) return Open(sizes, ParseSize(tag.substr(5), sizes.front()));
        if (tag.starts_with("color=")) return Open(colors, ParseColor(tag.substr(6)));
        if (tag == "/b") return Close(weights);
        if (tag == "/size") return Close(sizes);
        if (tag == "/color") return Close(colors);
        return false;
    }

    StyledCharacter Style(char32_t code) const { return {code, sizes.back(), weights.back(), colors.back()}; }

private:
    static bool Open(auto& stack, auto value) {
        // A value that could not be parsed pushes nothing and reports false, so the tag is kept as
        // text.
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    static bool Close(auto& stack) {
        // The plain style is never popped, so `back()` in Style has something to return. A closing
        // tag too many is still swallowed.
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    std::vector<float> sizes;
    std::vector<bool> weights;
    std::vector<std::optional<Color>> colors;
};

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::vector<StyledCharacter> ParseRichText(std::string_view text, const StyledCharacter& plain) {
    std::vector<StyledCharacter> characters;
    OpenTags tags(plain);
    while (!text.empty()) {
        // When a tag is refused, just its `<` is taken as a character and the search starts afresh
        // after it: `<<b>x` gives a plain `<` and a bold x.
        const size_t tagEnd = text.front() == '<' ? text.find('>') : text.npos;
        if (tagEnd != text.npos && tags.Apply(text.substr(1, tagEnd - 1)))
            text.remove_prefix(tagEnd + 1);
        else if (const char32_t code = TakeCharacter(text); code != '\r')
            characters.push_back(tags.Style(code));
    }
    return characters;
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    for (const StyledCharacter& character : ParseRichText(text, {.size = 1})) AppendCharacter(plain, character.code);
    return plain;
}
