// Reads authored data into anything that has a Type.

#include "engine/assets/resources.h"
#include "engine/base/curve.h"
#include "engine/base/log.h"

namespace {

void ReadValue(const Data& data, const Type& type, void* value, const FindObject& findObject);

[[noreturn]] void Reject(const Data& data, const Type& type) {
    const std::string found = data.IsScalar() ? fmt::format(", not '{}'", data.Text()) : "";
    const std::string subject = data.Key().empty() ? "" : data.Key() + ": ";
    data.Fail(fmt::format("{}expected {}{}", subject, Expectation(type), found));
}

/// Vectors and colours. Numbers that are left out are 0, and a colour's alpha is 1.
void ReadNumbers(const Data& data, const Type& type, void* value) {
    const std::span numbers(static_cast<float*>(value), type.size / sizeof(float));
    const bool color = type.kind == Kind::Color;
    if (!data.IsList()) {
        const auto number = data.IsScalar() && !color ? ParseNumber<float>(data.Text()) : std::nullopt;
        if (number) std::ranges::fill(numbers, *number);
        if (!number && (!data.IsScalar() || !ParseValue(type, value, data.Text()))) Reject(data, type);
        return;
    }
    const auto& items = data.Items();
    if (items.size() < (color ? 3u : 2u) || items.size() > numbers.size()) Reject(data, type);
    for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = i < items.size() ? items[i].As<float>() : color;
}

Handle ReadRef(const Data& data, const Type& type, const FindObject& findObject) {
    if (data.IsNull()) return {};
    const ClassInfo& target = type.target();
    if (target.IsA(ClassOf<Resource>())) {
        const Resource* resource = Service<Resources>().TryLoad(target, data.Text());
        if (!resource) data.Fail(fmt::format("there is no {} '{}'", target.name, data.Text()));
        return resource->GetHandle();
    }
    if (!findObject || target.name.empty()) data.Fail("this reference cannot be set here");
    return findObject(data, target).GetHandle();
}

void ReadList(const Data& data, const Type& type, void* list, const FindObject& findObject) {
    const auto items = data.IsList() || data.IsNull() ? std::span(data.Items()) : std::span(&data, 1);
    if (!type.resize(list, items.size())) data.Fail(fmt::format("expected a list of {}", type.count(list)));
    for (size_t i = 0; i < items.size(); ++i) ReadValue(items[i], *type.element, type.at(list, i), findObject);
}

void ReadValue(const Data& data, const Type& type, void* value, const FindObject& findObject) {
    switch (type.kind) {
        case Kind::Vec2:
        case Kind::Vec3:
        case Kind::Vec4:
        case Kind::Color: return ReadNumbers(data, type, value);
        case Kind::Ref: *static_cast<Handle*>(value) = ReadRef(data, type, findObject); return;
        case Kind::List: return ReadList(data, type, value, findObject);
        case Kind::Struct: return ReadFields(data, type.target(), value, findObject);
        case Kind::Custom: return type.read(data, value);
        default:
            if (data.IsList() || data.IsMap() || !ParseValue(type, value, data.Text())) Reject(data, type);
    }
}

}  // namespace

void Data::ReadInto(const Type& type, void* value) const { ReadValue(*this, type, value, {}); }

void ReadFields(const Data& map, const ClassInfo& info, void* owner, const FindObject& findObject) {
    for (const Data& entry : map.Entries()) {
        const Field* field = info.FindField(entry.Key());
        if (!field) entry.Fail(fmt::format("{} has no field '{}'", info.name, entry.Key()));
        ReadValue(entry, field->GetType(), field->Address(owner), findObject);
    }
    if (info.afterRead) info.afterRead(owner);
}

void ReadData(const Data& data, Curve& curve) {
    curve.keys = data.IsScalar() ? std::vector{Vec2(0, data.As<float>())} : data.As<std::vector<Vec2>>();
    if (!std::ranges::is_sorted(curve.keys, {}, [](Vec2 key) { return key.x; })) data.Fail("expected rising times");
}

void ReadData(const Data& data, Gradient& gradient) {
    const auto items = data.IsScalar() ? std::span(&data, 1) : std::span(data.Items());
    gradient.keys.clear();
    for (const Data& item : items) {
        if (item.IsList() && item.Items().size() == 2) {
            gradient.keys.push_back({item.Items()[0].As<float>(), item.Items()[1].As<Color>()});
        } else {
            gradient.keys.push_back({gradient.keys.size() / std::max(items.size() - 1.f, 1.f), item.As<Color>()});
        }
    }
}
