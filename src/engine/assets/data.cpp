#include "engine/assets/data.h"

#include <yaml-cpp/yaml.h>

#include <fstream>
#include <sstream>

#include "engine/base/log.h"

/// Turns the YAML library's tree into ours.
class DataBuilder {
public:
    explicit DataBuilder(std::string_view name) : file(std::make_shared<std::string>(name)) {}

    Data Build(const YAML::Node& node) const {
        Data data;
        data.file = file;
        data.line = node.Mark().line + 1;
        if (node.IsScalar()) {
            data.shape = Data::Shape::Scalar;
            data.text = node.Scalar();
        } else if (node.IsSequence()) {
            data.shape = Data::Shape::List;
            for (const YAML::Node& item : node) data.children.push_back(Build(item));
        } else if (node.IsMap()) {
            data.shape = Data::Shape::Map;
            for (const auto& entry : node) AddEntry(data, entry.first, entry.second);
        }
        return data;
    }

private:
    void AddEntry(Data& map, const YAML::Node& key, const YAML::Node& value) const {
        Data entry = Build(value);
        entry.key = key.Scalar();
        entry.line = key.Mark().line + 1;
        if (map.Find(entry.key)) entry.Fail(fmt::format("'{}' is written twice", entry.key));
        map.children.push_back(std::move(entry));
    }

    std::shared_ptr<const std::string> file;
};

Data Data::FromFile(const std::filesystem::path& file, std::string_view shownName) {
    std::ifstream stream(file);
    if (!stream) ::Fail("{}: cannot be read", shownName);
    std::ostringstream yaml;
    yaml << stream.rdbuf();
    return FromText(yaml.str(), shownName);
}

Data Data::FromText(const std::string& yaml, std::string_view shownName) {
    try {
        return DataBuilder(shownName).Build(YAML::Load(yaml));
    } catch (const YAML::Exception& fault) {
        ::Fail("{}:{}: {}", shownName, fault.mark.line + 1, fault.msg);
    }
}

void Data::Fail(std::string_view message) const { ::Fail("{}:{}: {}", file ? *file : "", line, message); }

const std::string& Data::Text() const {
    if (IsList() || IsMap()) Fail("expected a single value");
    return text;
}

const std::vector<Data>& Data::Items() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return children;
}

const std::vector<Data>& Data::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected a map");
    return children;
}

const Data* Data::Find(std::string_view name) const {
    const auto found = std::ranges::find(Entries(), name, &Data::key);
    return found == children.end() ? nullptr : &*found;
}

const Data& Data::operator[](std::string_view name) const {
    const Data* value = Find(name);
    if (!value) Fail(fmt::format("expected the key '{}'", name));
    return *value;
}

void Data::AllowOnly(std::initializer_list<std::string_view> names) const {
    for (const Data& entry : Entries()) {
        if (std::ranges::count(names, entry.key) == 0) entry.Fail(fmt::format("unknown key '{}'", entry.key));
    }
}

void Data::Overlay(const Data& over) {
    if (!IsMap() || !over.IsMap()) {
        *this = over;
        return;
    }
    for (const Data& entry : over.children) {
        const auto mine = std::ranges::find(children, entry.key, &Data::key);
        if (mine == children.end()) {
            children.push_back(entry);
        } else {
            mine->Overlay(entry);
        }
    }
}

void Data::Remove(std::string_view name) {
    std::erase_if(children, [name](const Data& entry) { return entry.key == name; });
}
