#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/reflect.h"

/// One value of an authored YAML file: nothing, a scalar, a list or a map. It knows where it was written, and every
/// read that finds something else than it expects throws "file:line: what was expected".
class Data {
public:
    enum class Shape { Null, Scalar, List, Map };

    static Data FromFile(const std::filesystem::path& file, std::string_view shownName);
    static Data FromText(const std::string& yaml, std::string_view shownName);

    bool IsNull() const { return shape == Shape::Null; }
    bool IsScalar() const { return shape == Shape::Scalar; }
    bool IsList() const { return shape == Shape::List; }
    bool IsMap() const { return shape == Shape::Map; }

    const std::string& Text() const;
    /// A list's items, and a map's values in written order, each with its Key. Nothing counts as empty.
    const std::vector<Data>& Items() const;
    const std::vector<Data>& Entries() const;
    const std::string& Key() const { return key; }
    /// A map's value, or null.
    const Data* Find(std::string_view name) const;
    /// A map's value, which must be there.
    const Data& operator[](std::string_view name) const;

    /// Reads any type that can stand in a field table; a Ref must be to a resource.
    template <class T>
    T As() const {
        T value{};
        ReadInto(TypeOf<T>(), &value);
        return value;
    }
    template <class T>
    T Get(std::string_view name, T fallback) const {
        const Data* value = Find(name);
        return value ? value->As<T>() : fallback;
    }
    /// Fails if the map has a key that is not among these.
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    /// Lays `over` on top of this: maps merge key by key, anything else is replaced.
    void Overlay(const Data& over);
    void Remove(std::string_view name);

    [[noreturn]] void Fail(std::string_view message) const;

private:
    friend class DataBuilder;

    void ReadInto(const Type& type, void* value) const;

    Shape shape = Shape::Null;
    int line = 0;
    std::shared_ptr<const std::string> file;
    std::string key;
    std::string text;
    std::vector<Data> children;
};

/// Finds the node or component that a path in data names; fails when there is none.
using FindObject = std::function<Object&(const Data& path, const ClassInfo& wanted)>;

/// Sets the fields that the map names and leaves the others, then calls the class's `AfterRead()` if it has one.
/// An unknown field is an error. A Ref to a resource is written as its path, and `~` is an empty Ref. One number may
/// stand for a vector of equal components, and one item for a list of one.
void ReadFields(const Data& map, const ClassInfo& info, void* owner, const FindObject& findObject = {});
