#pragma once

// Fills a class's field table, once, at namespace scope in its .cpp file:
//
//     COMPONENT(Mine, Component, FIELDS(radius, lamp), OPERATIONS(Arm, Defuse), ORDER(-10));
//     DATA_ASSET(RelicDataSO, Resource, FIELDS(relicName, relicIcon));
//     STRUCT(Dialogue::Line, FIELDS(speaker, text));
//
// Every clause is optional and may be repeated. Only a class's own fields and operations are listed, not those of its
// bases. A macro that expands to several names, such as a family of fields, may stand inside FIELDS.

#include <cstddef>
#include <tuple>

#include "engine/base/reflect.h"

#define FIELDS(...) ::detail::AddFields(table, {FOR_EACH(DETAIL_FIELD, __VA_ARGS__)})
/// Member functions without overloads, whose parameters are bools, numbers, strings, vectors, colours or enums.
#define OPERATIONS(...) ::detail::AddOperations(table, {FOR_EACH(DETAIL_OPERATION, __VA_ARGS__)})
/// One overload of a member function that returns nothing, by its parameter types: OVERLOAD(Digged, float).
#define OVERLOAD(function, ...) \
    ::detail::AddOperations(    \
        table, {::detail::MakeOperation<static_cast<void (Self::*)(__VA_ARGS__)>(&Self::function)>(#function)})
/// The class's place among the others, lowest first; 0 unless stated. It is not inherited.
#define ORDER(value) (void)(table.order = (value))

/// A plain class that is the type of a field.
#define STRUCT(Class, ...) DETAIL_REGISTER(Class, void, (void)0 __VA_OPT__(, ) __VA_ARGS__)

/// Applies a macro to each of up to 340 arguments.
#define FOR_EACH(macro, ...) __VA_OPT__(DETAIL_SCAN4(DETAIL_EACH(macro, __VA_ARGS__)))

#define DETAIL_SCAN4(...) DETAIL_SCAN3(DETAIL_SCAN3(DETAIL_SCAN3(DETAIL_SCAN3(__VA_ARGS__))))
#define DETAIL_SCAN3(...) DETAIL_SCAN2(DETAIL_SCAN2(DETAIL_SCAN2(DETAIL_SCAN2(__VA_ARGS__))))
#define DETAIL_SCAN2(...) DETAIL_SCAN1(DETAIL_SCAN1(DETAIL_SCAN1(DETAIL_SCAN1(__VA_ARGS__))))
#define DETAIL_SCAN1(...) __VA_ARGS__
// Four arguments are taken at each scan, so that few scans are needed.
#define DETAIL_EACH(m, a, ...) m(a) __VA_OPT__(DETAIL_EACH_B(m, __VA_ARGS__))
#define DETAIL_EACH_B(m, a, ...) m(a) __VA_OPT__(DETAIL_EACH_C(m, __VA_ARGS__))
#define DETAIL_EACH_C(m, a, ...) m(a) __VA_OPT__(DETAIL_EACH_D(m, __VA_ARGS__))
#define DETAIL_EACH_D(m, a, ...) m(a) __VA_OPT__(DETAIL_EACH_AGAIN DETAIL_PARENS(m, __VA_ARGS__))
#define DETAIL_EACH_AGAIN() DETAIL_EACH
#define DETAIL_PARENS ()

#define DETAIL_FIELD(field) Field{#field, offsetof(Self, field), TypeOf<decltype(Self::field)>},
#define DETAIL_OPERATION(function) ::detail::MakeOperation<&Self::function>(#function),
#define DETAIL_JOIN(a, b) DETAIL_JOIN_NOW(a, b)
#define DETAIL_JOIN_NOW(a, b) a##b
#define DETAIL_REGISTER(Class, Base, ...)                                          \
    [[maybe_unused]] static const bool DETAIL_JOIN(registered, __COUNTER__) = [] { \
        using Self = Class;                                                        \
        [[maybe_unused]] ClassInfo& table = ::detail::Begin<Self, Base>(#Class);   \
        __VA_ARGS__;                                                               \
        return true;                                                               \
    }()

namespace detail {

void AddFields(ClassInfo& table, std::initializer_list<Field> fields);
void AddOperations(ClassInfo& table, std::initializer_list<Operation> operations);
void ParseArgument(const Type& type, void* value, std::string_view text);

template <class T>
T Argument(const std::string& text) {
    if constexpr (std::is_same_v<T, std::string_view>) {
        return text;
    } else {
        T value{};
        ParseArgument(TypeOf<T>(), &value, text);
        return value;
    }
}

template <auto function, class Owner, class... Parameters>
constexpr Operation Wrap(std::string_view name) {
    return {name, sizeof...(Parameters), [](Object& self, std::span<const std::string> arguments) {
                [&]<size_t... i>(std::index_sequence<i...>) {
                    (static_cast<Owner&>(self).*function)(Argument<std::decay_t<Parameters>>(arguments[i])...);
                }
                (std::index_sequence_for<Parameters...>{});
            }};
}

template <auto function, class Result, class Owner, class... Parameters>
constexpr Operation Deduce(std::string_view name, Result (Owner::*)(Parameters...)) {
    return Wrap<function, Owner, Parameters...>(name);
}
template <auto function, class Result, class Owner, class... Parameters>
constexpr Operation Deduce(std::string_view name, Result (Owner::*)(Parameters...) const) {
    return Wrap<function, Owner, Parameters...>(name);
}
template <auto function>
constexpr Operation MakeOperation(std::string_view name) {
    return Deduce<function>(name, function);
}

template <class T, class Base>
ClassInfo& Begin(std::string_view name) {
    ClassInfo& table = ClassOf<T>();
    table.name = name;
    table.size = sizeof(T);
    if constexpr (!std::is_void_v<Base>) {
        static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>);
        table.base = &ClassOf<Base>();
    }
    if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
        table.construct = []() -> Object* { return new T; };
    }
    if constexpr (requires(T & value) { value.BeforeWrite(); }) {
        table.beforeWrite = [](void* self) { static_cast<T*>(self)->BeforeWrite(); };
    }
    if constexpr (requires(T & value) { value.AfterRead(); }) {
        table.afterRead = [](void* self) { static_cast<T*>(self)->AfterRead(); };
    }
    table.Register();
    return table;
}

}  // namespace detail
