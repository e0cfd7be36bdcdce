#pragma once

// Shorthands for the managers whose fields are addressed by name.

#include "engine/base/reflect.h"

/// The field of exactly that name and type, or 0 when there is none.
template <class T>
T FieldOrZero(const Object& object, std::string_view name) {
    const T* field = FieldOf<T>(object, name);
    return field ? *field : T{};
}

/// Zeroes every int field whose name contains the word.
inline void ZeroFields(Object& object, std::string_view word) {
    ScanFields<int>(object, word, [](std::string_view, int& value) { value = 0; });
}
