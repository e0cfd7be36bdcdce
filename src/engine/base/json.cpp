/*
 * Converts values to and from JSON by walking their reflected type descriptions, so a class needs
 * no code of its own for it. Write builds a document from a value, and Read fills an existing
 * value from a document; both recurse through lists and structs. Kinds that neither knows are
 * refused with an error.
 */
#include "engine/base/json.h"

#include "engine/base/json_document.h"
#include "engine/base/log.h"

namespace {

JsonDocument Write(const Type& type, const void* value) {
    switch (type.kind) {
        case Kind::Bool: return *static_cast<const bool*>(value);
        case Kind::Int: return *static_cast<const int*>(value);
        case Kind::Float: return *static_cast<const float*>(value);
        case Kind::String: return *static_cast<const std::string*>(value);
        case Kind::List: {
            JsonDocument items = JsonDocument::array();
            for (size_t i = 0; i < type.count(value); ++i) {
                // The accessor takes a mutable pointer, but the element is only read here.
                items.push_back(Write(*type.element, type.at(const_cast<void*>(value), i)));
            }
            return items;
        }
        case Kind::Struct: {
            JsonDocument members = JsonDocument::object();
            for (const Field& field : type.target().Fields()) {
                members[std::string(field.name)] = Write(field.GetType(), field.Address(value));
            }
            return members;
        }
        default: Fail("JSON cannot hold {}", Expectation(type));
    }
}

// Declared ahead because ReadList and ReadStruct call Read for their parts, and Read calls them.
void Read(const JsonDocument& json, const Type& type, void* value);

void ReadList(const JsonDocument& json, const Type& type, void* list) {
    // The list takes on the JSON's length before its elements are read in place. A list that
    // refuses this length fails with the same message as a value that is no array.
    if (!json.is_array() || !type.resize(list, json.size())) Fail("expected a list");
    for (size_t i = 0; i < json.size(); ++i) Read(json[i], *type.element, type.at(list, i));
}

void ReadStruct(const JsonDocument& json, const ClassInfo& info, void* record) {
    if (!json.is_object()) Fail("expected an object");
    for (const Field& field : info.Fields()) {
        const auto member = json.find(std::string(field.name));
        // A field absent from the JSON keeps the value it already had. Members that match no field
        // are never looked at, so they are ignored.
        if (member == json.end()) continue;
        try {
            Read(*member, field.GetType(), field.Address(record));
        } catch (const std::exception& fault) {
            // Each level puts its field name in front, so a fault deep inside reads like "weapon:
            // damage: expected a number".
            Fail("{}: {}", field.name, fault.what());
        }
    }
    // Runs once all the fields are filled, and for nested structs before the one that contains
    // them.
    if (info.afterRead) info.afterRead(record);
}

void Read(const JsonDocument& json, const Type& type, void* value) {
    switch (type.kind) {
        case Kind::Bool: json.get_to(*static_cast<bool*>(value)); break;
        case Kind::Int: *static_cast<int*>(value) = JsonInt(json); break;
        case Kind::Float:
            if (json.is_null()) break;  // How a float that is not finite was written.
            if (!json.is_number()) Fail("expected a number");
            json.get_to(*static_cast<float*>(value));
            break;
        case Kind::String: json.get_to(*static_cast<std::string*>(value)); break;
        case Kind::List: ReadList(json, type, value); break;
        case Kind::Struct: ReadStruct(json, type.target(), value); break;
        default: Fail("JSON cannot hold {}", Expectation(type));
    }
}

}  // namespace

std::string detail::ToJson(const Type& type, const void* value) { return PrintJson(Write(type, value)); }

void detail::FromJson(std::string_view text, const Type& type, void* value) {
    // Values are written in place as they are read, so when this throws, the fields read before
    // the fault already hold their new values.
    Read(ParseJsonObject(text), type, value);
}
