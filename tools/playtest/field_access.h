#pragma once

// Reaching into the running game by name. A name is a class and a field, "MoneyManager.goldCount", and means the
// class's first component in the scene, an active one if there is any. It may go on through references, structs, list
// indexes and vectors: "GameRoundDataManager.savedRoundDatas.0.waveReached". Every component also has the `position`
// and `active` of its node. A list reads as its length, and a reference as whether it is alive.

#include <span>
#include <stdexcept>
#include <string>

/// The name is sound, but what it names does not exist just now.
struct Absent : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string GetField(std::string_view name);
void SetField(std::string_view name, std::string_view value);
/// `comparison` is one of == != < <= > >=. Throws if the value is none that the field could hold.
bool CompareField(std::string_view name, std::string_view comparison, std::string_view value);
/// `name` is a class and one of its registered operations.
void CallOperation(std::string_view name, std::span<const std::string> arguments);
