#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

/// The primitive file operations. Each reports success; a test derives from this to make any one of them fail.
class Disk {
public:
    virtual ~Disk() = default;

    /// False only when the file is known to be absent: a file that cannot be examined may well exist.
    virtual bool Exists(const std::string& path);
    virtual std::optional<std::string> Read(const std::string& path);
    virtual bool MakeFolder(const std::string& path);
    /// Creates or truncates. After a failure the file may hold any part of the text.
    virtual bool Write(const std::string& path, std::string_view text);
    /// Flushes a file or a folder to the device.
    virtual bool Sync(const std::string& path);
    /// Atomic; replaces `to`.
    virtual bool Rename(const std::string& from, const std::string& to);
    virtual bool Remove(const std::string& path);
};

enum class LoadResult { Loaded, Missing, Damaged };

/// The player's files: `Service<Files>()`. Nothing written through it is ever left half-written, and nothing that
/// could not be read is ever overwritten.
class Files {
public:
    /// The per-user data folder. The launch sets it before anything is read; it is created by the first write.
    std::string folder;
    std::unique_ptr<Disk> disk = std::make_unique<Disk>();

    /// The full path of a file in the data folder.
    std::string Path(std::string_view name) const;

    /// Hands the file's text to `parse`, which throws a std::exception to reject it. A file that cannot be read or is
    /// rejected is reported and set aside as "<path>.damaged" (then ".damaged2", ...).
    LoadResult Load(const std::string& path, const std::function<void(std::string_view)>& parse);

    /// Afterwards the file holds its old text or the new one, whatever fails. A failure is reported and returns false.
    bool Replace(const std::string& path, std::string_view text);

    /// Whether a damaged file of this path has been set aside, by this launch or an earlier one.
    bool WasSetAside(const std::string& path);

private:
    bool SetAside(const std::string& path);

    std::set<std::string> stillInPlace;  ///< Damaged files that could not be moved yet.
};
