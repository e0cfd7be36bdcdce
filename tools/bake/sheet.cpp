/*
 * Cuts an SVG sheet into sprites, each a small SVG document of its own. Loading indexes the
 * elements of the sheet and of the common file by id; then each symbol directly below the sheet's
 * root yields one sprite per palette. Sprite works out the sizes, pivot and slices, while Drawing
 * gathers the symbol's markup and follows its references until all the definitions it needs are
 * included. Palette colours are put in as plain text, so the result holds no variable that the
 * palette defines.
 */
#include "sheet.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>

namespace {

// Texels per viewBox unit, for symbols where neither they nor the root set a density.
constexpr double defaultDensity = 1.5;

using Element = pugi::xml_node;

/// Calls `visit` on an element and on every element below it.
void Walk(Element element, const auto& visit) {
    // Text and comments are nodes as well, and are passed over here.
    if (element.type() != pugi::node_element) return;
    visit(element);
    for (Element child : element) Walk(child, visit);
}

/// What stands between each `opening` and the next closing bracket.
std::vector<std::string> Bracketed(std::string_view text, std::string_view opening) {
    std::vector<std::string> found;
    for (size_t at = 0; (at = text.find(opening, at)) != text.npos;) {
        at += opening.size();
        // If no bracket closes, the rest of the text is taken. "url(#a) url(#b)" with the opening
        // "url(#" gives "a" and "b".
        found.emplace_back(text.substr(at, text.find(')', at) - at));
    }
    return found;
}

/// The element as markup. A symbol becomes a plain group, so it is drawn with its pivot at the origin.
std::string Markup(Element element) {
    // The copy lives in a document of its own, so that renaming it leaves the loaded sheet as it
    // was.
    pugi::xml_document scrap;
    Element copy = scrap.append_copy(element);
    if (copy.name() == std::string_view("symbol")) copy.set_name("g");
    std::ostringstream out;
    copy.print(out, "", pugi::format_raw);
    return std::move(out).str();
}

class Sheet {
public:
    // The common file goes first, so that the sheet can override it: a later palette or definition
    // replaces one of the same id, and the sheet's styles come later in the output, where they win
    // over equal rules.
    Sheet(const SourceFile& sheet, const SourceFile& common) : source(sheet) {
        Load(common, commonDocument);
        Load(sheet, document);
    }

    std::vector<SpriteSource> Sprites() const {
        std::vector<SpriteSource> sprites;
        std::set<std::string> names;
        // Only the sheet's own symbols become sprites. Those of the common file can still be drawn
        // by reference.
        for (Element symbol : document.child("svg").children("symbol")) {
            auto palettes = Words(Setting(symbol, "data-palettes", ""));
            // One empty name stands for "no palette", so the symbol is still drawn once. With the
            // palettes "red blue", a symbol "ship" gives "ship_red" and "ship_blue".
            if (palettes.empty()) palettes.emplace_back();
            for (const auto& palette : palettes) {
                const auto& sprite = sprites.emplace_back(Sprite(symbol, palette));
                // Compared with the palette included, so a symbol that is itself called "ship_red"
                // clashes with the red "ship".
                if (!names.insert(sprite.name).second)
                    throw BakeError(sprite.place, fmt::format("a second sprite is named \"{}\"", sprite.name));
            }
        }
        return sprites;
    }

private:
    static Place PlaceAt(const SourceFile& file, ptrdiff_t offset) {
        const auto end = file.text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(file.text));
        return {file.path, 1 + int(std::count(file.text.begin(), end, '\n'))};
    }

    Place PlaceOf(Element element) const { return PlaceAt(source, element.offset_debug()); }

    void Load(const SourceFile& file, pugi::xml_document& into) {
        if (const auto result = into.load_buffer(file.text.data(), file.text.size()); !result)
            throw BakeError(PlaceAt(file, result.offset), result.description());
        if (!into.child("svg")) throw BakeError({file.path}, "expected an <svg> root");
        // The whole tree is walked, so definitions nested within groups or symbols can be referred
        // to as well.
        Walk(into.child("svg"), [&](Element element) {
            const std::string_view tag = element.name();
            const std::string id = element.attribute("id").value();
            if (tag == "style")
                styles.push_back(element);
            else if (tag == "palette")
                palettesById[id] = element;
            else if (tag == "symbol")
                elementsById.try_emplace(id, element);  // A sprite may share its name with a gradient.
            else if (!id.empty())
                elementsById[id] = element;
        });
    }

    /// A symbol's attribute; the root's serves as its default.
    static std::string Setting(Element symbol, const char* name, const std::string& fallback) {
        // The symbol's own value wins, then its parent's, then the fallback. For the sprites,
        // which lie directly below the root, the parent is the root.
        return symbol.attribute(name).as_string(symbol.parent().attribute(name).as_string(fallback.c_str()));
    }

    template <size_t Count>
    std::array<double, Count> Numbers(Element symbol, const char* name, const std::string& fallback) const {
        std::string text = Setting(symbol, name, fallback);
        // SVG allows commas between numbers: "0,0 32,32" reads as four.
        std::ranges::replace(text, ',', ' ');
        const auto words = Words(text);
        const Place place = PlaceOf(symbol);
        if (words.size() != Count) throw BakeError(place, fmt::format("expected {} number(s) in {}", Count, name));
        std::array<double, Count> numbers;
        std::ranges::transform(words, numbers.begin(), [&](const auto& word) { return ParseNumber(word, place); });
        return numbers;
    }

    SpriteSource Sprite(Element symbol, const std::string& palette) const {
        const auto [x, y, width, height] = Numbers<4>(symbol, "viewBox", "");
        // The slice is written as left, top, right, bottom, in viewBox units.
        const auto [left, top, right, bottom] = Numbers<4>(symbol, "data-slice", "0 0 0 0");
        const double scale = Numbers<1>(symbol, "data-scale", "1")[0];
        const double density = Numbers<1>(symbol, "data-density", std::to_string(defaultDensity))[0];

        SpriteSource sprite;
        sprite.place = PlaceOf(symbol);
        sprite.name = symbol.attribute("id").value();
        // One word, because the sprite index separates its columns with spaces. Palette names come
        // from Words and so hold none either.
        if (Words(sprite.name).size() != 1) throw BakeError(sprite.place, "expected an id of one word");
        if (std::min({width, height, scale, density}) <= 0)
            throw BakeError(sprite.place, "expected a positive size, scale and density");
        if (!palette.empty()) sprite.name += "_" + palette;
        // Even a tiny sprite gets one texel, and the upper bound keeps the conversion to int in
        // range.
        sprite.width = int(std::clamp(std::round(width * density), 1.0, 1e6));
        sprite.height = int(std::clamp(std::round(height * density), 1.0, 1e6));
        // The logical size follows the scale but not the density, so a higher density gives more
        // texels at the same size in use.
        sprite.logicalWidth = width * scale;
        sprite.logicalHeight = height * scale;
        // The pivot is the drawing's origin as a fraction of the box. SVG's y grows downwards,
        // while pivotY counts up from the bottom: the viewBox "-8 -24 16 32" gives 8/16 = 0.5 and
        // (-24+32)/32 = 0.25.
        sprite.pivotX = (0 - x) / width;
        sprite.pivotY = (y + height) / height;
        // Here the order changes to left, bottom, right, top.
        sprite.slice = {left * scale, bottom * scale, right * scale, top * scale};
        sprite.extrude = Setting(symbol, "data-tile", "") == "true" || left + top + right + bottom > 0;
        // Texel sizes are rounded, so their shape can differ slightly from the viewBox: 15 units
        // at density 1.5 become 23 texels, not 22.5. Without "none", the drawing would keep its
        // proportions and leave a thin gap at the edges.
        sprite.svg =
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                        R"(viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
                        x, y, width, height, Drawing(symbol, Palette(palette, sprite.place)));
        return sprite;
    }

    Element Palette(const std::string& id, const Place& place) const {
        // An empty node has no attributes, so Coloured then replaces nothing, and References
        // rejects any attribute that asks for a colour.
        if (id.empty()) return {};
        if (!palettesById.contains(id)) throw BakeError(place, fmt::format("there is no palette \"{}\"", id));
        return palettesById.at(id);
    }

    /// The symbol, followed by the styles and by every definition that they reach, in the palette's colours.
    std::string Drawing(Element symbol, Element palette) const {
        std::string drawing = Coloured(Markup(symbol), palette), definitions;
        std::vector<Element> parts = styles;
        parts.push_back(symbol);
        std::set<std::string> defined;
        // Ids inside the symbol are already part of its markup. Marking them as defined keeps them
        // from being added a second time.
        Walk(symbol, [&](Element element) {
            if (element != symbol) defined.insert(element.attribute("id").value());
        });
        // This list grows while it is worked through, hence the index: push_back may move the
        // elements and would invalidate iterators. If the symbol uses gradient "a" and that refers
        // to "b", "a" is appended first, and "b" when the loop gets to "a".
        for (size_t i = 0; i < parts.size(); ++i) {
            if (parts[i] != symbol) definitions += Coloured(Markup(parts[i]), palette);
            Walk(parts[i], [&](Element element) {
                for (const auto& id : References(element, palette)) {
                    // An id is followed once only, so definitions that refer to each other in a
                    // circle still come to an end.
                    if (!defined.insert(id).second) continue;
                    const auto found = elementsById.find(id);
                    if (found == elementsById.end() || found->second == symbol)
                        throw BakeError(PlaceOf(element), fmt::format("nothing else has the id \"{}\"", id));
                    parts.push_back(found->second);
                }
            });
        }
        return fmt::format("<defs>{}</defs>{}", definitions, drawing);
    }

    /// The ids that an element names. Its own attributes may use only colours that the palette has.
    std::vector<std::string> References(Element element, Element palette) const {
        // The element's text matters for styles, whose rules can name a gradient or filter.
        // Colours go in first, as a palette's value may itself be such a reference.
        std::vector<std::string> ids = Bracketed(Coloured(element.child_value(), palette), "url(#");
        for (pugi::xml_attribute attribute : element.attributes()) {
            for (const auto& colour : Bracketed(attribute.value(), "var(--"))
                if (!palette.attribute(colour.c_str()))
                    throw BakeError(PlaceOf(element), fmt::format("the palette \"{}\" has no colour \"{}\"",
                                                                  palette.attribute("id").value(), colour));
            const std::string value = Coloured(attribute.value(), palette);
            // The ending covers both "href" and "xlink:href". Values without "#" point elsewhere
            // and name no id.
            if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#'))
                ids.push_back(value.substr(1));
            for (auto& id : Bracketed(value, "url(#")) ids.push_back(std::move(id));
        }
        return ids;
    }

    static std::string Coloured(std::string text, Element palette) {
        for (pugi::xml_attribute colour : palette.attributes()) {
            const std::string variable = fmt::format("var(--{})", colour.name()), value = colour.value();
            // The search resumes behind the inserted value, so a value that contains its own
            // variable cannot loop forever. The closing bracket is part of the match, so "red"
            // leaves "var(--red-dark)" alone.
            for (size_t at = 0; (at = text.find(variable, at)) != text.npos; at += value.size())
                text.replace(at, variable.size(), value);
        }
        return text;
    }

    // Only a reference, used to find line numbers: the SourceFile must outlive this object.
    const SourceFile& source;
    // The elements in the maps and in `styles` are mere handles into these two documents, and are
    // valid only as long as they are.
    pugi::xml_document document, commonDocument;
    std::map<std::string, Element> elementsById, palettesById;
    std::vector<Element> styles;
};

}  // namespace

std::vector<SpriteSource> ReadSheet(const SourceFile& sheet, const SourceFile& common) {
    return Sheet(sheet, common).Sprites();
}
