#pragma once

#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"

/// Words set in the node's rectangle, with the tags of LayOutText. They shrink until they fit, down to `smallestSize`.
class Text : public Graphic {
public:
    /// Which side of the rectangle follows the words, instead of the words shrinking.
    enum class Grow { None, Width, Height };

    static constexpr float smallestSize = 20;

    std::string text;
    float size = 30;
    TextAnchor align = TextAnchor::Center;
    bool bold = false;
    bool wrap = true;
    bool asWords = false;  ///< Draws a key as words: "goldenEgg" as "Golden Egg".
    Grow grow = Grow::None;
    float lineSpacing = 1;
    float outline = 0;       ///< An ink line, in ems; about 0.1 lifts the words off any background.
    int visibleGlyphs = -1;  ///< From zero up, only so many are drawn.

    Text();

    /// What the player reads: without tags, and as words if so styled.
    std::string Shown() const;
    /// The words as they are set now.
    const TextLayout& Layout();
    /// Even at the smallest size, the words leave the rectangle.
    bool Overflows();

    void Arrange() override;
    void Draw(DrawList& list, const Appearance& inherited) override;

private:
    /// All that a layout depends on.
    struct Setting {
        std::string text;
        TextStyle style;
        Vec2 box;
        bool asWords = false;
    };

    int GrowingAxis() const { return grow == Grow::Width ? 0 : 1; }
    /// The room for the words; zero along the axis that grows.
    Vec2 Box() const;

    Setting setting;
    TextLayout layout;
};

/// Splits camel case and underscores, and begins with a capital; tags are left alone.
std::string KeyAsWords(std::string_view text);
