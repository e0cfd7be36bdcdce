#pragma once

#include <array>
#include <memory>

class AudioClip;
class OggReader;

/// One clip sounding on the open device, until this is destroyed. Made by AudioOutput.
class Voice {
public:
    struct Controls {
        float gain = 1;
        float pitch = 1;
        float pan = 0;  ///< -1 (left) to 1; stereo clips ignore it.
        bool loop = false;
    };

    /// Decodes the whole clip into a device buffer, which lasts as long as the device.
    static unsigned Upload(const AudioClip& clip);

    /// Plays a buffer made by Upload.
    Voice(unsigned buffer, double startSeconds);
    /// Decodes the clip as it plays.
    Voice(const AudioClip& clip, double startSeconds);
    Voice(const Voice&) = delete;
    ~Voice();

    /// Call every frame. The first call starts the sound.
    void Update(const Controls& controls);

private:
    void FeedStream(bool loop);
    void Enqueue(unsigned buffer, bool loop);

    unsigned source = 0;
    bool started = false;
    std::unique_ptr<OggReader> stream;
    std::array<unsigned, 6> streamBuffers{};
};
