#pragma once

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A small string-keyed dictionary, held and saved as two parallel lists. Entries keep the order they were added in.
template <class Value>
struct SerializableDictionary {
    std::vector<std::string> keys;
    std::deque<Value> values;

    bool Contains(std::string_view key) const { return IndexOf(key) < keys.size(); }

    /// 0 or false when the key is absent.
    Value Get(std::string_view key) const {
        const size_t index = IndexOf(key);
        return index < keys.size() ? values[index] : Value{};
    }

    void Set(std::string_view key, Value value) {
        const size_t index = IndexOf(key);
        if (index == keys.size()) keys.emplace_back(key);
        values.resize(keys.size());
        values[index] = value;
    }

    void Remove(std::string_view key) {
        const size_t index = IndexOf(key);
        if (index == keys.size()) return;
        keys.erase(keys.begin() + index);
        if (index < values.size()) values.erase(values.begin() + index);
    }

    /// Once read from a file: drops extra values; throws on a missing value or a repeated key.
    void AfterRead() {
        if (values.size() < keys.size()) throw std::runtime_error("a dictionary has fewer values than keys");
        values.resize(keys.size());
        std::vector<std::string> sorted = keys;
        std::ranges::sort(sorted);
        const auto repeated = std::ranges::adjacent_find(sorted);
        if (repeated != sorted.end()) throw std::runtime_error("a dictionary repeats the key " + *repeated);
    }

private:
    size_t IndexOf(std::string_view key) const { return std::find(keys.begin(), keys.end(), key) - keys.begin(); }
};

using IntDictionary = SerializableDictionary<int>;
using BoolDictionary = SerializableDictionary<bool>;
