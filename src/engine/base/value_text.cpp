// Field values to and from text.

#include <fmt/core.h>

#include "engine/base/reflect.h"
#include "engine/base/text.h"

namespace {

// Writes only on success, so a failed parse leaves the old value in place. `value` must point to a
// T.
template <class T>
bool Store(void* value, std::optional<T> parsed) {
    if (parsed) *static_cast<T*>(value) = *parsed;
    return parsed.has_value();
}

// Unchecked: the caller must choose T to match the kind of the value.
template <class T>
const T& As(const void* value) {
    return *static_cast<const T*>(value);
}

std::optional<bool> ParseBool(std::string_view text) {
    // Exact words only; "True" and "1" are refused.
    return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
}

/// Components that are left out are 0.
template <class Vector>
std::optional<Vector> ParseVector(std::string_view text) {
    const auto pieces = Split(text, ',');
    // A single number is refused, and so are more pieces than components: "1,2,3" fits a Vec3 but
    // not a Vec2.
    if (pieces.size() < 2 || std::ssize(pieces) > Vector::length()) return {};
    Vector vector;
    for (int i = 0; i < std::ssize(pieces); ++i) {
        // Blanks around a component are allowed, but an empty piece, as in "1,,2", fails the whole
        // vector.
        if (!Store(&vector[i], ParseNumber<float>(Trimmed(pieces[i])))) return {};
    }
    return vector;
}

std::optional<int> ParseEnumerator(std::span<const std::string_view> names, std::string_view text) {
    const auto found = std::ranges::find(names, text);
    // An enumerator's value is its index in `names`. Values without a name have an empty entry,
    // which an empty text would match, so that text is refused.
    return found == names.end() || text.empty() ? std::nullopt : std::optional<int>(found - names.begin());
}

std::string PrintVector(const void* value, size_t size) {
    std::string text;
    // Takes the value as tightly packed floats: 12 bytes are three components, printed like
    // "1,0.5,0" with at most seven significant digits each.
    for (float component : std::span(static_cast<const float*>(value), size / sizeof(float))) {
        text += (text.empty() ? "" : ",") + FormatNumber(component);
    }
    return text;
}

std::string PrintEnumerator(std::span<const std::string_view> names, size_t value) {
    // A value without a name prints as its number, which ParseEnumerator does not read back.
    return value < names.size() && !names[value].empty() ? std::string(names[value]) : std::to_string(value);
}

// Skips unnamed values: "Red", "" and "Blue" give "one of Red, Blue". Without any names the result
// is empty.
std::string ListEnumerators(std::span<const std::string_view> names) {
    std::string text;
    for (std::string_view name : names) {
        if (!name.empty()) text.append(text.empty() ? "one of " : ", ").append(name);
    }
    return text;
}

}  // namespace

// `value` must point to an object of the type described. Refs, lists, structs and custom types are
// not parsed from text here and return false.
bool ParseValue(const Type& type, void* value, std::string_view text) {
    switch (type.kind) {
        case Kind::Bool: return Store(value, ParseBool(text));
        case Kind::Int: return Store(value, ParseNumber<int>(text));
        case Kind::Long: return Store(value, ParseNumber<int64_t>(text));
        case Kind::Float: return Store(value, ParseNumber<float>(text));
        case Kind::Double: return Store(value, ParseNumber<double>(text));
        // Takes any text unchanged, blanks and the empty text included.
        case Kind::String: return Store(value, std::optional<std::string>(text));
        case Kind::Vec2: return Store(value, ParseVector<Vec2>(text));
        case Kind::Vec3: return Store(value, ParseVector<Vec3>(text));
        case Kind::Vec4: return Store(value, ParseVector<Vec4>(text));
        case Kind::Color: return Store(value, Color::Parse(text));
        // Stored as an int, which works because Describe insists that enums have that size.
        case Kind::Enum: return Store(value, ParseEnumerator(type.enumerators, text));
        default: return false;
    }
}

std::string PrintValue(const Type& type, const void* value) {
    switch (type.kind) {
        case Kind::Bool: return As<bool>(value) ? "true" : "false";
        case Kind::Int: return std::to_string(As<int>(value));
        case Kind::Long: return std::to_string(As<int64_t>(value));
        // Writes the shortest digits that read back as the same float, unlike PrintVector, which
        // rounds.
        case Kind::Float: return fmt::format("{}", As<float>(value));
        case Kind::Double: return fmt::format("{}", As<double>(value));
        case Kind::String: return As<std::string>(value);
        case Kind::Vec2:
        case Kind::Vec3:
        case Kind::Vec4: return PrintVector(value, type.size);
        case Kind::Color: return As<Color>(value).ToHex();
        case Kind::Enum: return PrintEnumerator(type.enumerators, As<int>(value));
        // Tells only whether the ref resolves, not to what, so this text cannot restore it.
        case Kind::Ref: return Resolve(As<Handle>(value)) ? "true" : "false";
        // Just the number of elements, not their contents.
        case Kind::List: return std::to_string(type.count(value));
        default: return "{...}";
    }
}

// Words for what a field accepts. The bracketed forms are not ParseValue's own syntax, which for
// vectors is bare: "1,2".
std::string Expectation(const Type& type) {
    switch (type.kind) {
        case Kind::Bool: return "true or false";
        case Kind::Int:
        case Kind::Long: return "a whole number";
        case Kind::Float:
        case Kind::Double: return "a number";
        case Kind::String: return "a text";
        case Kind::Vec2: return "a vector [x, y]";
        case Kind::Vec3: return "a vector [x, y] or [x, y, z]";
        case Kind::Vec4: return "four numbers";
        case Kind::Color: return "a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]";
        case Kind::Enum: return ListEnumerators(type.enumerators);
        // The class is looked up only now, through the function that Describe stored.
        case Kind::Ref: return fmt::format("the path of a {}", type.target().name);
        case Kind::List: return "a list";
        default: return "a map of fields";
    }
}
