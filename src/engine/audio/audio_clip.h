#pragma once

#include "engine/assets/resources.h"

/// A baked sound: a row of assets/sounds.txt, or a score. Loading one decodes nothing.
class AudioClip : public Resource {
public:
    static std::unique_ptr<AudioClip> FromPath(std::string_view path);
    /// Every clip anywhere below the folder, sorted by path.
    static std::vector<Ref<AudioClip>> AllIn(std::string_view folder);

    /// Seconds, at pitch 1.
    float Length() const { return length; }
    const std::filesystem::path& File() const { return file; }

private:
    std::filesystem::path file;
    float length = 0;
};
