/*
 * Loads and saves whole files so that a crash or a failed step does not cost the player data. Disk
 * wraps the single operations and reports failure by its return value; Files combines them. Load
 * moves a file it cannot use out of the way, and if that fails it remembers the path in
 * stillInPlace, which Replace checks before it writes.
 */
#include "engine/base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/base/log.h"

namespace {

std::string FolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

std::string AsidePath(const std::string& path, int number) {
    return path + ".damaged" + (number > 1 ? std::to_string(number) : "");
}

}  // namespace

bool Disk::Exists(const std::string& path) {
    std::error_code error;
    // An error other than absence, such as a folder without permission, yields a different type
    // and so counts as existing.
    return std::filesystem::status(path, error).type() != std::filesystem::file_type::not_found;
}

std::optional<std::string> Disk::Read(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string text(size, '\0');
    // A file that has become shorter since its size was taken fails here too, so no partial text
    // is returned.
    if (!std::ifstream(path, std::ios::binary).read(text.data(), std::ssize(text))) return std::nullopt;
    return text;
}

bool Disk::MakeFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return !error;
}

bool Disk::Write(const std::string& path, std::string_view text) {
    std::ofstream file(path, std::ios::binary);
    file.write(text.data(), std::ssize(text));
    // Closing writes out what is still buffered, so the state is checked only afterwards.
    file.close();
    return file.good();
}

bool Disk::Sync(const std::string& path) {
    // Reading access is enough for fsync, and a folder cannot be opened for writing.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
}

bool Disk::Rename(const std::string& from, const std::string& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return !error;
}

bool Disk::Remove(const std::string& path) {
    std::error_code error;
    return std::filesystem::remove(path, error);
}

std::string Files::Path(std::string_view name) const { return (std::filesystem::path(folder) / name).string(); }

LoadResult Files::Load(const std::string& path, const std::function<void(std::string_view)>& parse) {
    if (!disk->Exists(path)) return LoadResult::Missing;
    try {
        const std::optional<std::string> text = disk->Read(path);
        // Thrown to join the path of a rejected file: both are set aside and reported below.
        if (!text) throw std::runtime_error("the file cannot be read");
        parse(*text);
        return LoadResult::Loaded;
    } catch (const std::exception& error) {
        const bool moved = SetAside(path);
        LogError("{} is damaged and {}: {}", path, moved ? "was set aside" : "is left untouched", error.what());
        return LoadResult::Damaged;
    }
}

bool Files::Replace(const std::string& path, std::string_view text) {
    // An earlier Load could not move the damaged file, so this tries again and gives up before
    // touching it.
    if (stillInPlace.contains(path) && !SetAside(path)) {
        LogError("{} was not saved: a damaged file of that name is in the way", path);
        return false;
    }
    const std::string parent = FolderOf(path);
    const std::string temporary = path + ".tmp";
    // The order matters. The text reaches the device under a temporary name before the rename, so
    // the real name never refers to unfinished data, and syncing the folder makes the rename
    // itself last. The temporary file lies in the same folder because a rename cannot cross file
    // systems.
    if (disk->MakeFolder(parent) && disk->Write(temporary, text) && disk->Sync(temporary) &&
        disk->Rename(temporary, path) && disk->Sync(parent)) {
        return true;
    }
    disk->Remove(temporary);
    LogError("{} could not be saved", path);
    return false;
}

bool Files::WasSetAside(const std::string& path) {
    // Copies are numbered from 1 without skipping a free number, so looking for the first is
    // enough.
    return stillInPlace.contains(path) || disk->Exists(AsidePath(path, 1));
}

bool Files::SetAside(const std::string& path) {
    constexpr int maxCopies = 1000;  // Also ends the search in a folder that cannot be examined at all.
    int number = 1;
    while (number <= maxCopies && disk->Exists(AsidePath(path, number))) ++number;
    // Rename would replace an existing copy, so only a free number will do. With "a.damaged"
    // taken, "a" becomes "a.damaged2".
    if (number > maxCopies || !disk->Rename(path, AsidePath(path, number))) {
        stillInPlace.insert(path);
        return false;
    }
    stillInPlace.erase(path);
    return true;
}
