/*
 * Keeps the registered classes by name and answers look-ups in their field and operation tables.
 * The first field look-up on a class merges its bases' fields with its own into an index, which is
 * then kept. Operations are not indexed: their look-up walks from the class up through its bases.
 */
#include "engine/base/reflect.h"

#include <map>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/base/register.h"
#include "engine/base/text.h"

/// Built on first use, since bases may register after the classes that derive from them.
struct ClassInfo::Index {
    std::vector<Field> fields;
    std::unordered_map<std::string_view, size_t> byName;
};

static std::map<std::string_view, const ClassInfo*>& Registry() {
    // Static inside the function, so that it exists whenever the first class registers. The keys
    // are views, so the names must outlive the map.
    static std::map<std::string_view, const ClassInfo*> classes;
    return classes;
}

void ClassInfo::Register() {
    if (!Registry().emplace(name, this).second) Fail("two classes are registered as {}", name);
}

const ClassInfo* ClassInfo::Find(std::string_view className) {
    const auto found = Registry().find(className);
    return found == Registry().end() ? nullptr : found->second;
}

std::vector<const ClassInfo*> ClassInfo::All() {
    std::vector<const ClassInfo*> classes;
    for (const auto& [name, info] : Registry()) classes.push_back(info);
    return classes;
}

const ClassInfo::Index& ClassInfo::GetIndex() const {
    if (!index) {
        auto built = std::make_shared<Index>();
        // This builds the base's index first if need be, and so on up the chain.
        if (base) built->fields = base->Fields();
        built->fields.insert(built->fields.end(), ownFields.begin(), ownFields.end());
        // A later field of the same name replaces the earlier one here, so FindField gives the
        // derived class's field, while Fields lists both.
        for (size_t i = 0; i < built->fields.size(); ++i) built->byName[built->fields[i].name] = i;
        index = built;
    }
    return *index;
}

const std::vector<Field>& ClassInfo::Fields() const { return GetIndex().fields; }

const Field* ClassInfo::FindField(std::string_view fieldName) const {
    const auto& [fields, byName] = GetIndex();
    const auto found = byName.find(fieldName);
    return found == byName.end() ? nullptr : &fields[found->second];
}

std::vector<const Field*> ClassInfo::FieldsContaining(std::string_view word) const {
    std::vector<const Field*> matches;
    for (const Field& field : Fields()) {
        // The pointers lead into the kept index, so they outlast this call.
        if (Contains(field.name, word)) matches.push_back(&field);
    }
    return matches;
}

const Operation* ClassInfo::FindOperation(std::string_view operationName, size_t arity) const {
    for (const Operation& operation : ownOperations) {
        // Arity is part of the match, so one name may stand for several operations. The class's
        // own are tried before its base's.
        if (operation.name == operationName && operation.arity == arity) return &operation;
    }
    return base ? base->FindOperation(operationName, arity) : nullptr;
}

std::unique_ptr<Object> ClassInfo::Create() const {
    if (!construct) Fail("'{}' is abstract or was never registered", name);
    std::unique_ptr<Object> object(construct());
    // The class is known only after construction, so a constructor can't use Class().
    Stamp(*object);
    return object;
}

void Field::FailWrongType() const { Fail("the field {} is {}", name, Expectation(GetType())); }

void detail::AddFields(ClassInfo& table, std::initializer_list<Field> fields) {
    // Fields must be added before the first field look-up on this class or one derived from it,
    // since the index holds copies and is not rebuilt.
    table.ownFields.insert(table.ownFields.end(), fields);
}

void detail::AddOperations(ClassInfo& table, std::initializer_list<Operation> operations) {
    table.ownOperations.insert(table.ownOperations.end(), operations);
}

void detail::ParseArgument(const Type& type, void* value, std::string_view text) {
    if (!ParseValue(type, value, text)) Fail("expected {}, not '{}'", Expectation(type), text);
}
