#include "music.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "waveform.h"

namespace {

constexpr const char* revision = "music 1";
constexpr const char* soundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
/// The loudest ten seconds of every track measure this, which keeps the music under the effects.
constexpr double standardLufs = -20, loudnessWindow = 10;

/// Reads just enough of a MIDI file to tell how long it is.
class MidiReader {
public:
    explicit MidiReader(std::string_view file) : bytes(file) {}

    /// The time of the last event, rounded to a whole beat: notes end a little early, and tracks a little late.
    double Seconds() {
        at = 10;
        const int tracks = Fixed(2), ticksPerBeat = Fixed(2);
        int ticks = 0;
        for (int i = 0; i < tracks; ++i) ticks = std::max(ticks, ReadTrack());
        return std::round(double(ticks) / ticksPerBeat) * microsecondsPerBeat / 1e6;
    }

private:
    int Byte() { return static_cast<unsigned char>(bytes.at(at++)); }

    int Fixed(int size) {
        int value = 0;
        while (size-- > 0) value = value << 8 | Byte();
        return value;
    }

    int Variable() {
        int value = 0;
        for (int byte = 0x80; byte & 0x80;) {
            byte = Byte();
            value = value << 7 | (byte & 0x7f);
        }
        return value;
    }

    /// Returns the track's length in ticks. abc2midi writes a status byte before every event.
    int ReadTrack() {
        constexpr int meta = 0xff, tempo = 0x51, programChange = 0xc, channelPressure = 0xd;
        at += 4;
        const int size = Fixed(4);
        int ticks = 0;
        for (const size_t end = at + size; at < end;) {
            ticks += Variable();
            if (const int status = Byte(); status != meta) {
                at += status >> 4 == programChange || status >> 4 == channelPressure ? 1 : 2;
            } else if (const int kind = Byte(), length = Variable(); kind == tempo) {
                microsecondsPerBeat = Fixed(length);
            } else {
                at += length;
            }
        }
        return ticks;
    }

    std::string_view bytes;
    size_t at = 0;
    int microsecondsPerBeat = 500000;
};

double Gain(const std::string& score, Place place) {
    for (const auto& line : Split(score, '\n')) {
        if (const auto words = Words(line); words.size() == 3 && words[0] == "%" && words[1] == "gain:")
            return ParseNumber(words[2], place);
        ++place.line;
    }
    return 0;
}

/// abc2midi plays on through a bar of the wrong length or a stray letter; we do not.
void RejectComplaints(const std::string& output, Place place) {
    for (const auto& line : Split(output, '\n')) {
        if (!line.starts_with("Error") && !line.starts_with("Warning")) continue;
        std::sscanf(line.c_str(), "%*s in line-char %d", &place.line);
        throw BakeError(place, line.substr(line.find(':') + 1));
    }
}

void BakeMusic(const fs::path& score, const fs::path& ogg, const fs::path& scratch) {
    const Place place{score};
    const fs::path midi = scratch / "score.mid", raw = scratch / "score.f32";
    RejectComplaints(RunProgram({"abc2midi", score, "-o", midi}, place), place);
    auto command =
        Words(fmt::format("fluidsynth -niq -g 0.5 -r {} -T raw -O float -o synth.dynamic-sample-loading=1 "
                          "-o synth.reverb.room-size=0.6 -o synth.reverb.width=0.9",
                          Waveform::rate));
    command.insert(command.end(), {"-F", raw, soundFont, midi});
    RunProgram(command, place);

    Waveform wave = Waveform::ReadRaw(raw, 2);
    if (wave.Peak() < 0.001f) throw BakeError(place, fmt::format("the score is silent; is {} installed?", soundFont));
    wave.WrapAround(MidiReader(ReadFile(midi)).Seconds());
    wave.SetLoudness(standardLufs + Gain(ReadFile(score), place), loudnessWindow);
    wave.WriteOgg(ogg, scratch, place);
}

}  // namespace

std::vector<Job> MusicJobs(const fs::path& assets) {
    std::vector<Job> jobs;
    for (const auto& score : FindFiles(assets, ".abc")) {
        const fs::path ogg = score.lexically_relative(assets).replace_extension(".ogg");
        jobs.push_back({fmt::format("{}\n{}\n{}", revision, ogg.string(), ReadFile(score)),
                        [=](const fs::path& out, const fs::path& scratch) { BakeMusic(score, out / ogg, scratch); }});
    }
    return jobs;
}
