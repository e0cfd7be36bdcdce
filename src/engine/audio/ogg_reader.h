#pragma once

#include <filesystem>
#include <span>

struct stb_vorbis;

/// Decodes an Ogg Vorbis file piece by piece. A frame is one sample of every channel.
class OggReader {
public:
    /// Throws when the file is missing or damaged, or has more than two channels.
    explicit OggReader(const std::filesystem::path& file);
    OggReader(const OggReader&) = delete;
    ~OggReader();

    int Channels() const { return channels; }
    int Rate() const { return rate; }
    int Frames() const { return frames; }

    void Seek(double seconds);
    /// Fills `samples`, interleaved, and returns the part that was filled: less than all only at the file's end.
    std::span<float> Read(std::span<float> samples);

private:
    stb_vorbis* decoder;
    int channels = 0, rate = 0, frames = 0;
};
