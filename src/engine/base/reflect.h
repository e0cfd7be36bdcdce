#pragma once

// Field tables: what templates, cloning, saves, look-ups by name and play scripts know about a class.
// Classes fill theirs with the macros of register.h.

#include <array>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "engine/base/object.h"

class Data;

enum class Kind {
    Bool,
    Int,
    Long,
    Float,
    Double,
    String,
    Vec2,
    Vec3,
    Vec4,
    Color,
    Enum,    ///< An enum class based on int.
    Ref,     ///< Stored as a Handle.
    List,    ///< std::vector, std::deque (use it for bools) or std::array.
    Struct,  ///< A plain class with a field table of its own.
    Custom,  ///< A copyable class that a function `void ReadData(const Data&, T&)` beside it reads.
};

/// Describes the type of a field, so that one generic walk serves each way of reading or writing values.
struct Type {
    Kind kind;
    size_t size = 0;
    bool trivial = false;    ///< May be copied byte by byte.
    bool holdsRefs = false;  ///< May contain a Ref, at any depth.
    void (*assign)(void* to, const void* from) = nullptr;

    std::span<const std::string_view> enumerators;     ///< Enum: names by value; empty in the gaps.
    ClassInfo& (*target)() = nullptr;                  ///< Ref: the class pointed at. Struct: the class itself.
    const Type* element = nullptr;                     ///< List
    size_t (*count)(const void* list) = nullptr;       ///< List
    bool (*resize)(void* list, size_t) = nullptr;      ///< List: all items become default; false if fixed otherwise.
    void* (*at)(void* list, size_t index) = nullptr;   ///< List
    void (*read)(const Data&, void* value) = nullptr;  ///< Custom
};

/// Sets a bool, number, string, vector ("1,2"), colour or enum from text. False, changing nothing, if it is none.
bool ParseValue(const Type& type, void* value, std::string_view text);
/// The inverse of ParseValue. A list gives its length and a Ref whether it is alive.
std::string PrintValue(const Type& type, const void* value);
/// What the type accepts, for messages: "a whole number", "one of Gold, Diamond".
std::string Expectation(const Type& type);

template <class T>
const Type& TypeOf();

/// One public field. `owner` is always the address of an object of the field's class or of a class derived from it.
struct Field {
    std::string_view name;
    size_t offset;
    const Type& (*typeOf)();

    const Type& GetType() const { return typeOf(); }
    void* Address(const void* owner) const { return const_cast<char*>(static_cast<const char*>(owner)) + offset; }
    template <class T>
    bool Is() const {
        return &typeOf() == &TypeOf<T>();
    }
    /// The field inside `owner`; throws unless it is a T.
    template <class T>
    T& In(const void* owner) const {
        if (!Is<T>()) FailWrongType();
        return *static_cast<T*>(Address(owner));
    }

private:
    [[noreturn]] void FailWrongType() const;
};

/// A member function that data may name: buttons, animation events, messages and play scripts.
struct Operation {
    std::string_view name;
    size_t arity;
    /// Parses the arguments, then calls; throws when one does not parse. Takes exactly `arity` of them.
    void (*invoke)(Object& self, std::span<const std::string> arguments);
};

struct ClassInfo {
    std::string_view name;  ///< Empty for a class that was never registered, such as an interface.
    const ClassInfo* base = nullptr;
    Object* (*construct)() = nullptr;  ///< Null for abstract classes and structs.
    /// Resources with a format of their own: makes the one at that path, or null when there is none.
    std::unique_ptr<Object> (*load)(std::string_view path) = nullptr;
    /// The class's own `BeforeWrite()` and `AfterRead()`, when it has them.
    void (*beforeWrite)(void* self) = nullptr;
    void (*afterRead)(void* self) = nullptr;
    uint32_t handlers = 0;  ///< Components: which steps and events the class overrides.
    int order = 0;          ///< Components: classes of lower order are created, started and stepped first.
    uint32_t size = 0;      ///< Of one object of the class.

    std::vector<Field> ownFields;
    std::vector<Operation> ownOperations;

    /// The fields of the bases, then the class's own, each in declaration order.
    const std::vector<Field>& Fields() const;
    const Field* FindField(std::string_view fieldName) const;
    std::vector<const Field*> FieldsContaining(std::string_view word) const;
    const Operation* FindOperation(std::string_view operationName, size_t arity = 0) const;

    bool IsA(const ClassInfo& other) const {
        const ClassInfo* step = this;
        while (step && step != &other) step = step->base;
        return step != nullptr;
    }
    /// A new object with default fields; throws for an abstract class.
    std::unique_ptr<Object> Create() const;
    /// Marks an object that was made with `new` as being of this class.
    void Stamp(Object& object) const { object.classInfo = this; }

    static const ClassInfo* Find(std::string_view className);
    /// Every registered class, sorted by name.
    static std::vector<const ClassInfo*> All();
    void Register();

private:
    struct Index;
    const Index& GetIndex() const;

    mutable std::shared_ptr<const Index> index;
};

template <class T>
ClassInfo& ClassOf() {
    static ClassInfo info;
    return info;
}

/// The object's field of exactly that name and type, or null.
template <class T>
T* FieldOf(const Object& object, std::string_view name) {
    const Field* field = object.Class().FindField(name);
    return field && field->Is<T>() ? &field->In<T>(&object) : nullptr;
}

/// Calls visit(name, T&) for each field of type T whose name contains the word, in declaration order.
template <class T, class Visit>
void ScanFields(const Object& object, std::string_view word, Visit&& visit) {
    for (const Field* field : object.Class().FieldsContaining(word)) {
        if (field->Is<T>()) visit(field->name, field->In<T>(&object));
    }
}

#include "engine/base/type_of.h"
