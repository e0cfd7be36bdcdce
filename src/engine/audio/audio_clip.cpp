/*
 * Finds baked sounds on disk and turns them into clip resources. Only the header data of a file is
 * used here, to work out the clip's length; the samples are decoded later by whoever opens File().
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>

#include "engine/audio/ogg_reader.h"

RESOURCE(AudioClip);

std::unique_ptr<AudioClip> AudioClip::FromPath(std::string_view path) {
    auto clip = std::make_unique<AudioClip>();
    clip->file = Service<AssetFolders>().baked / (std::string(path) + ".ogg");
    if (!std::filesystem::exists(clip->file)) return nullptr;
    const OggReader reader(clip->file);
    clip->length = float(reader.Frames()) / float(reader.Rate());
    return clip;
}

std::vector<Ref<AudioClip>> AudioClip::AllIn(std::string_view folder) {
    const std::filesystem::path& baked = Service<AssetFolders>().baked;
    std::vector<Ref<AudioClip>> clips;
    // With an error code a folder that is missing yields an empty list instead of an exception.
    std::error_code noSuchFolder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(baked / folder, noSuchFolder)) {
        if (entry.path().extension() != ".ogg") continue;
        // The path is made relative to the baked folder and loses its extension, the form FromPath
        // expects: "<baked>/music/boss.ogg" loads "music/boss".
        clips.push_back(Load<AudioClip>(entry.path().lexically_relative(baked).replace_extension().generic_string()));
    }
    std::ranges::sort(clips, {}, [](Ref<AudioClip> clip) { return clip->Path(); });
    return clips;
}
