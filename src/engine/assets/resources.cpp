#include "engine/assets/resources.h"

#include <set>

#include "engine/base/log.h"

namespace fs = std::filesystem;

DATA_ASSET(Resource, void);

namespace {

constexpr int deepestBase = 16;

/// The entry of a data asset's file that names its class; null for any other kind of file.
const Data* ClassEntry(const Data& document) {
    if (!document.IsMap()) return nullptr;
    for (const Data& entry : document.Entries()) {
        const ClassInfo* info = ClassInfo::Find(entry.Key());
        if (info && info->IsA(ClassOf<Resource>())) return &entry;
    }
    return nullptr;
}

}  // namespace

std::optional<fs::path> AssetFolders::Find(std::string_view file) const {
    for (const fs::path& folder : authored) {
        std::error_code ignored;
        if (fs::is_regular_file(folder / file, ignored)) return folder / file;
    }
    return {};
}

std::vector<std::string> AssetFolders::List(std::string_view folder, std::string_view ending) const {
    std::set<std::string> paths;
    for (const fs::path& root : authored) {
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            const std::string path = entry.path().lexically_relative(root).generic_string();
            if (path.ends_with(ending)) paths.insert(path.substr(0, path.size() - ending.size()));
        }
    }
    return {paths.begin(), paths.end()};
}

const Data* Resources::Document(std::string_view path) {
    if (const auto known = documents.find(path); known != documents.end()) return &known->second;
    std::optional<Data> read = ReadDocument(path);
    return read ? &documents.emplace(path, std::move(*read)).first->second : nullptr;
}

std::optional<Data> Resources::TakeDocument(std::string_view path) {
    const auto known = documents.find(path);
    return known != documents.end() ? std::move(documents.extract(known).mapped()) : ReadDocument(path);
}

std::optional<Data> Resources::ReadDocument(std::string_view path) {
    const std::string name = fmt::format("{}.yaml", path);
    const auto file = Service<AssetFolders>().Find(name);
    return file ? std::optional(Data::FromFile(*file, name)) : std::nullopt;
}

Resource* Resources::Known(const ClassInfo& info, std::string_view path) const {
    if (const auto known = byPath.find(path); known != byPath.end()) {
        for (Resource* resource : known->second) {
            if (resource->Class().IsA(info)) return resource;
        }
    }
    return nullptr;
}

Resource* Resources::TryLoad(const ClassInfo& info, std::string_view path) {
    if (Resource* known = Known(info, path)) return known;
    if (auto object = info.load ? info.load(path) : nullptr) {
        info.Stamp(*object);
        return Keep(std::move(object), path);
    }

    const Data* document = Document(path);
    if (!document) return nullptr;
    const Data* entry = ClassEntry(*document);
    if (entry && ClassInfo::Find(entry->Key())->IsA(info)) return LoadDataAsset(path);
    if (!info.load) document->Fail(fmt::format("expected a {}", info.name));
    return nullptr;
}

Resource& Resources::Load(const ClassInfo& info, std::string_view path) {
    Resource* resource = TryLoad(info, path);
    if (!resource) Fail("there is no {} '{}'", info.name, path);
    return *resource;
}

std::vector<Resource*> Resources::LoadAll(const ClassInfo& info, std::string_view folder) {
    std::vector<Resource*> found;
    for (const std::string& path : Service<AssetFolders>().List(folder, ".yaml")) {
        // What is loaded already needs no second look at its file, which a template no longer keeps. Something made
        // by a load of its own, such as a template, counts only for a class that has one.
        if (Resource* known = Known(info, path); known && (!known->Class().load || info.load)) {
            found.push_back(known);
            continue;
        }
        const Data* entry = ClassEntry(*Document(path));
        const bool wanted = entry ? ClassInfo::Find(entry->Key())->IsA(info) : info.load != nullptr;
        if (Resource* resource = wanted ? TryLoad(info, path) : nullptr) found.push_back(resource);
    }
    return found;
}

Resource* Resources::Keep(std::unique_ptr<Object> object, std::string_view path) {
    Resource* resource = loaded.emplace_back(static_cast<Resource*>(object.release())).get();
    resource->path = path;
    byPath[resource->path].push_back(resource);
    return resource;
}

Resource* Resources::LoadDataAsset(std::string_view path) {
    const Data& document = *Document(path);
    const ClassInfo& info = *ClassInfo::Find(ClassEntry(document)->Key());
    // It is known by its path before its fields are read, so that assets may refer to each other.
    Resource* resource = Keep(info.Create(), path);
    try {
        ReadFields(FieldsOf(document, 0), info, resource);
    } catch (...) {
        std::erase(byPath[resource->path], resource);
        throw;
    }
    return resource;
}

Data Resources::FieldsOf(const Data& document, int depth) {
    const Data* own = ClassEntry(document);
    if (!own) document.Fail("expected a data asset");
    document.AllowOnly({"base", own->Key()});
    const Data* basePath = document.Find("base");
    if (!basePath) return *own;

    const Data* base = Document(basePath->Text());
    if (!base) basePath->Fail(fmt::format("there is no asset '{}'", basePath->Text()));
    if (depth == deepestBase) basePath->Fail("the asset is its own base");
    Data fields = FieldsOf(*base, depth + 1);
    if (!own->IsNull()) fields.Overlay(*own);
    return fields;
}

void Resources::UnloadAll() {
    byPath.clear();
    while (!loaded.empty()) loaded.pop_back();
}
