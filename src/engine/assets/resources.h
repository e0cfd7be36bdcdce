#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data.h"
#include "engine/base/register.h"
#include "engine/base/services.h"
#include "engine/base/text.h"

/// Where the assets are. The launch sets it before anything is loaded.
struct AssetFolders {
    std::vector<std::filesystem::path> authored;  ///< Searched in order; tests put a folder of their own first.
    std::filesystem::path baked;                  ///< Atlases, sounds and fonts.

    /// The first authored file of that name, such as "TextAsset/uiAsset.csv".
    std::optional<std::filesystem::path> Find(std::string_view file) const;
    /// The paths, without ending and sorted, of the authored files with that ending anywhere below the folder.
    std::vector<std::string> List(std::string_view folder, std::string_view ending) const;
};

/// Something loaded by path on first use, then shared until the launch ends. Resources are writable.
class Resource : public Object {
public:
    /// "RelicDatas/Rainbow/anchor"; empty for a resource made at run time.
    const std::string& Path() const { return path; }
    /// "anchor"
    std::string_view Name() const { return std::string_view(path).substr(path.rfind('/') + 1); }

private:
    friend class Resources;

    std::string path;
};

/// Owns the loaded resources. Use it through Load, TryLoad and LoadAll.
class Resources {
public:
    /// Null when there is nothing at the path; throws when what is there is malformed or of another class.
    Resource* TryLoad(const ClassInfo& info, std::string_view path);
    Resource& Load(const ClassInfo& info, std::string_view path);
    std::vector<Resource*> LoadAll(const ClassInfo& info, std::string_view folder);
    /// The parsed authored file path + ".yaml", or null. It is kept for the next reader.
    const Data* Document(std::string_view path);
    /// The same, handed over and no longer kept, to a reader that keeps all it needs of it, as a template does.
    std::optional<Data> TakeDocument(std::string_view path);
    void UnloadAll();

private:
    static std::optional<Data> ReadDocument(std::string_view path);
    Resource* Known(const ClassInfo& info, std::string_view path) const;
    Resource* Keep(std::unique_ptr<Object> object, std::string_view path);
    Resource* LoadDataAsset(std::string_view path);
    Data FieldsOf(const Data& document, int depth);

    TextMap<Data> documents;
    TextMap<std::vector<Resource*>> byPath;
    std::vector<std::unique_ptr<Resource>> loaded;
};

/// The resource at that path; throws when there is none.
template <class T>
Ref<T> Load(std::string_view path) {
    return Ref<T>(Service<Resources>().Load(ClassOf<T>(), path).GetHandle());
}

/// The resource at that path, or an empty Ref.
template <class T>
Ref<T> TryLoad(std::string_view path) {
    const Resource* resource = Service<Resources>().TryLoad(ClassOf<T>(), path);
    return resource ? Ref<T>(resource->GetHandle()) : nullptr;
}

/// Every data asset of that class anywhere below the folder, sorted by path.
template <class T>
std::vector<Ref<T>> LoadAll(std::string_view folder) {
    std::vector<Ref<T>> found;
    for (Resource* resource : Service<Resources>().LoadAll(ClassOf<T>(), folder)) {
        found.emplace_back(resource->GetHandle());
    }
    return found;
}

/// Registers a resource whose file is its class's name and fields, and optionally another asset to start from:
///
///     base: RelicDatas/anchor
///     RelicDataSO: {relicName: anchor, relicIcon: relics/anchor}
#define DATA_ASSET(Class, Base, ...) DETAIL_REGISTER(Class, Base, (void)0 __VA_OPT__(, ) __VA_ARGS__)

/// Registers a resource with a format of its own, made by `static std::unique_ptr<Class> FromPath(std::string_view)`,
/// which gives null when there is nothing at the path.
#define RESOURCE(Class, ...)                                                                                    \
    DETAIL_REGISTER(Class, Resource, (void)(table.load = [](std::string_view path) -> std::unique_ptr<Object> { \
                        return Self::FromPath(path);                                                            \
                    }) __VA_OPT__(, ) __VA_ARGS__)
