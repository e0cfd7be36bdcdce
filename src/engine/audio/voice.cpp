/*
 * Plays one clip on one OpenAL source, either from a shared buffer that is already uploaded or by
 * streaming through a small ring of its own buffers. The constructors only prepare the source; the
 * first Update sets the controls and then starts it. A streaming voice depends on regular Updates,
 * since they refill the buffers that have been played.
 */
#include "engine/audio/voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/ogg_reader.h"

namespace {

/// The stream's buffers together bridge a stall of a second.
constexpr size_t streamBufferSamples = 16384;

void Fill(ALuint buffer, std::span<const float> samples, const OggReader& reader) {
    const ALenum format = reader.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
    alBufferData(buffer, format, samples.data(), ALsizei(samples.size_bytes()), reader.Rate());
}

ALuint NewSource() {
    ALuint source = 0;
    alGenSources(1, &source);
    return source;
}

ALint Property(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

unsigned Voice::Upload(const AudioClip& clip) {
    OggReader reader(clip.File());
    std::vector<float> samples(size_t(reader.Frames()) * reader.Channels());
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    Fill(buffer, reader.Read(samples), reader);
    return buffer;
}

Voice::Voice(unsigned buffer, double startSeconds) : source(NewSource()) {
    alSourcei(source, AL_BUFFER, ALint(buffer));
    // Set before playing, the offset takes effect when the source starts.
    alSourcef(source, AL_SEC_OFFSET, float(startSeconds));
}

Voice::Voice(const AudioClip& clip, double startSeconds) : stream(std::make_unique<OggReader>(clip.File())) {
    source = NewSource();
    alGenBuffers(ALsizei(streamBuffers.size()), streamBuffers.data());
    stream->Seek(startSeconds);
}

Voice::~Voice() {
    alSourceStop(source);
    // The source goes first, because OpenAL refuses to delete buffers that are still attached to
    // one. A buffer from Upload is shared and is left alone.
    alDeleteSources(1, &source);
    if (stream) alDeleteBuffers(ALsizei(streamBuffers.size()), streamBuffers.data());
}

void Voice::Update(const Controls& controls) {
    alSourcef(source, AL_GAIN, controls.gain);
    alSourcef(source, AL_PITCH, controls.pitch);
    // A pan of 1 is a quarter turn and gives (1, 0, 0), fully right; 0 gives (0, 0, -1), straight
    // ahead. The distance stays 1, so panning does not alter the loudness.
    const float bearing = controls.pan * float(M_PI / 2);  // On a half circle in front of the listener.
    alSource3f(source, AL_POSITION, std::sin(bearing), 0, -std::cos(bearing));
    if (stream) {
        FeedStream(controls.loop);
    } else {
        alSourcei(source, AL_LOOPING, controls.loop);
        // Playing a source again would restart it from the beginning, so this happens once.
        if (!started) alSourcePlay(source);
    }
    started = true;
}

void Voice::FeedStream(bool loop) {
    if (!started) {
        for (ALuint buffer : streamBuffers) Enqueue(buffer, loop);
    }
    // Each spent buffer is refilled and goes to the back of the queue. When a clip that does not
    // loop has ended, its buffers stay out, and the empty queue keeps the check below from
    // starting the source again.
    for (ALint spent = Property(source, AL_BUFFERS_PROCESSED); spent > 0; --spent) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        Enqueue(buffer, loop);
    }
    // This also takes up a stream that ran dry.
    if (Property(source, AL_SOURCE_STATE) != AL_PLAYING && Property(source, AL_BUFFERS_QUEUED) > 0)
        alSourcePlay(source);
}

void Voice::Enqueue(unsigned buffer, bool loop) {
    // The size counts floats, not frames: in stereo a buffer holds 8192 frames, and six of them
    // last about 1.02 s at 48 kHz.
    std::array<float, streamBufferSamples> samples;
    std::span<float> read = stream->Read(samples);
    if (read.empty() && loop) {
        // Only an empty read rewinds. The short piece at the end is queued as it is, and the next
        // buffer continues from the start.
        stream->Seek(0);
        read = stream->Read(samples);
    }
    if (read.empty()) return;
    Fill(buffer, read, *stream);
    alSourceQueueBuffers(source, 1, &buffer);
}
