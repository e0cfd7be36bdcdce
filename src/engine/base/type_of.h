/*
 * TypeOf describes a C++ type once and hands out the same Type from then on. Describe asks KindOf
 * for the kind at compile time, then fills in only the function pointers and links that this kind
 * needs. Lists describe their element type through TypeOf in turn, while refs and structs keep
 * just a function that finds their class.
 */
#pragma once

// The inside of reflect.h: derives a Type from a C++ type.

#include "engine/base/reflect.h"

namespace detail {

// Left empty so that KindOf can recognise a Ref by the presence of `type`.
template <class T>
struct RefTarget {};
template <class T>
struct RefTarget<Ref<T>> {
    using type = T;
};

template <class T>
concept ListLike = requires(T list) {
    typename T::value_type;
    list.size();
    list[0];
};

// The order counts: std::string is also ListLike, so it must be tested before lists. Struct is
// what remains.
template <class T>
constexpr Kind KindOf() {
    using std::is_same_v;
    if (is_same_v<T, bool>) return Kind::Bool;
    if (is_same_v<T, int>) return Kind::Int;
    if (is_same_v<T, int64_t>) return Kind::Long;
    if (is_same_v<T, float>) return Kind::Float;
    if (is_same_v<T, double>) return Kind::Double;
    if (is_same_v<T, std::string>) return Kind::String;
    if (is_same_v<T, Vec2>) return Kind::Vec2;
    if (is_same_v<T, Vec3>) return Kind::Vec3;
    if (is_same_v<T, Vec4>) return Kind::Vec4;
    if (is_same_v<T, Color>) return Kind::Color;
    if (std::is_enum_v<T>) return Kind::Enum;
    if (requires { typename RefTarget<T>::type; }) return Kind::Ref;
    if (ListLike<T>) return Kind::List;
    if (requires(const Data& data, T& value) { ReadData(data, value); }) return Kind::Custom;
    return Kind::Struct;
}

template <class List>
void DescribeList(Type& type) {
    type.element = &TypeOf<typename List::value_type>();
    type.holdsRefs = type.element->holdsRefs;
    type.count = [](const void* list) { return static_cast<const List*>(list)->size(); };
    // The index is not checked, and the pointer is lost when a vector is resized.
    type.at = [](void* list, size_t index) -> void* { return &(*static_cast<List*>(list))[index]; };
    type.resize = [](void* address, size_t count) {
        List& list = *static_cast<List*>(address);
        // A vector is replaced by `count` fresh elements, dropping the old ones. A std::array has
        // no clear(), so it stays as it is and the result tells whether its fixed size fits.
        if constexpr (requires { list.clear(); }) list = List(count);
        return list.size() == count;
    };
}

template <class T>
Type Describe() {
    constexpr Kind kind = KindOf<T>();
    Type type{.kind = kind, .size = sizeof(T), .trivial = std::is_trivially_copyable_v<T>};
    if constexpr (!std::is_trivially_copyable_v<T>) {
        type.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    }
    // A struct counts as holding refs without a look at its fields. DescribeList later overwrites
    // this for lists.
    type.holdsRefs = kind == Kind::Ref || kind == Kind::Struct;
    if constexpr (kind == Kind::Enum) {
        static_assert(sizeof(T) == sizeof(int), "an enum in a field table is based on int");
        type.enumerators = EnumNames<T>();
    } else if constexpr (kind == Kind::Ref) {
        type.target = ClassOf<typename RefTarget<T>::type>;
    } else if constexpr (kind == Kind::List) {
        DescribeList<T>(type);
    } else if constexpr (kind == Kind::Custom) {
        type.read = [](const Data& data, void* value) { ReadData(data, *static_cast<T*>(value)); };
    } else if constexpr (kind == Kind::Struct) {
        static_assert(std::is_class_v<T>, "this type cannot stand in a field table");
        // Stored, not called, so a struct with a list of its own type does not recurse endlessly.
        type.target = ClassOf<T>;
    }
    return type;
}

}  // namespace detail

template <class T>
const Type& TypeOf() {
    // A local static is ready whenever first asked for, even by field tables filled during static
    // initialization, and its address stays valid for `element`.
    static const Type type = detail::Describe<T>();
    return type;
}
