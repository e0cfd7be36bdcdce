/*
 * Wraps the stb_vorbis decoder. The constructor either yields a mono or stereo stream with at
 * least one frame or throws, and Seek and Read rely on that.
 */
#include "engine/audio/ogg_reader.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>

#include "engine/base/log.h"

OggReader::OggReader(const std::filesystem::path& file)
    : decoder(stb_vorbis_open_filename(file.c_str(), nullptr, nullptr)) {
    if (decoder) {
        const stb_vorbis_info info = stb_vorbis_get_info(decoder);
        channels = info.channels;
        rate = int(info.sample_rate);
        frames = int(stb_vorbis_stream_length_in_samples(decoder));
    }
    if (frames > 0 && channels <= 2) return;
    // A constructor that throws runs no destructor, so the decoder is closed here. Closing null
    // does nothing.
    stb_vorbis_close(decoder);
    Fail("{}: expected a mono or stereo Ogg Vorbis file", file.string());
}

OggReader::~OggReader() { stb_vorbis_close(decoder); }

void OggReader::Seek(double seconds) { stb_vorbis_seek(decoder, std::clamp(int(seconds * rate), 0, frames - 1)); }

std::span<float> OggReader::Read(std::span<float> samples) {
    // The decoder takes the room in floats but returns frames, hence the multiplication below.
    const int read = stb_vorbis_get_samples_float_interleaved(decoder, channels, samples.data(), int(samples.size()));
    return samples.first(size_t(read) * channels);
}
