/*
 * Turns rows of sounds.txt into Ogg files. EffectJobs parses the rows up front, so a malformed one
 * throws before a job runs; the job then carries its finished Recipe to a worker. There Mix
 * renders the layers through sox and adds them up, and BakeEffect sends that one mix through the
 * finishing effects once per take. Levels are set anew at three points: per layer, for the mix,
 * and for the finished take.
 */
#include "effects.h"

#include <algorithm>
#include <set>

#include "waveform.h"

namespace {

// This is part of the inputs of each effect's job, so changing it makes them all bake again. Do so
// when the method changes but the rows do not.
constexpr const char* revision = "effect 1";
/// Every effect's loudest tenth of a second measures this, plus its row's gain.
constexpr double standardLufs = -15, loudnessWindow = 0.1;
/// The level at which sound enters a chain of effects.
constexpr float headroom = 0.25f;
// Seconds of rise for an envelope that gives only a length.
constexpr double defaultAttack = 0.002;
/// Silence appended for reverb and echoes to ring into.
constexpr const char* ringSeconds = "3";
/// The takes of a row with "*N", as playback speeds.
constexpr double takeSpeeds[] = {1, 0.93, 1.07, 0.87, 1.14};

// One sound of the mix: when it starts in seconds, the peak it is scaled to, and the sox effects
// that generate it.
struct Layer {
    double start = 0, level = 1;
    std::string sox;
};

// A parsed row. A loopSeconds of zero marks a sound that plays once; `finish` holds the effects
// for the whole mix, without the loop setting.
struct Recipe {
    std::string path;
    int takes = 1;
    double gain = 0;
    std::vector<Layer> layers;
    std::vector<std::string> finish;
    double loopSeconds = 0;
};

/// The sox fades for "LENGTH", "ATTACK<LENGTH" (both die away) or "ATTACK=LENGTH" (held, then released as it rose).
std::pair<double, std::string> ParseEnvelope(const std::string& word, const Place& place) {
    const size_t mark = word.find_first_of("<=");
    const bool plain = mark == word.npos;
    const double attack = plain ? defaultAttack : ParseNumber(word.substr(0, mark), place);
    const double length = ParseNumber(plain ? word : word.substr(mark + 1), place);
    const bool held = !plain && word[mark] == '=';
    // A held envelope needs room for the attack twice, as rise and as release: "0.1=0.3" fits,
    // "0.1=0.2" does not.
    if (attack < 0 || attack * (held ? 2 : 1) >= length) throw BakeError(place, "the attack outlasts " + word);
    if (held) return {length, fmt::format("fade q {0:f} {1:f} {0:f}", attack, length)};
    // The fade-out takes 99.9% of what the attack leaves, so the two never overlap: "0.1<1.1"
    // rises for 0.1 s and falls for 0.999 s. Applying the fade twice multiplies the curve by
    // itself, for a steeper fall.
    const std::string fade = fmt::format("fade t {:f} {:f} {:f}", attack, length, (length - attack) * 0.999);
    return {length, fade + " " + fade};
}

/// Parses "[@START] [xLEVEL] ENVELOPE WAVE [PITCH[,PITCH...][@STEP]] [EFFECT...]" into one layer per pitch.
void AddLayers(const std::string& text, const Place& place, std::vector<Layer>& layers) {
    const auto words = Words(text);
    auto word = words.begin();
    const auto next = [&](const char* expected) {
        if (word == words.end()) throw BakeError(place, fmt::format("expected {} after \"{}\"", expected, text));
        return *word++;
    };
    // Takes the word only if it has the prefix, so an option left out consumes nothing. The calls
    // below therefore fix the order: start before level.
    const auto option = [&](char prefix, double fallback) {
        return word != words.end() && word->starts_with(prefix) ? ParseNumber((word++)->substr(1), place) : fallback;
    };
    double start = option('@', 0);
    const double level = option('x', 1);
    const auto [length, envelope] = ParseEnvelope(next("a length"), place);
    const std::string wave = next("a wave");
    // Noise has no pitch, so no word is taken for it. Split still returns one empty piece, and the
    // loop below makes one layer of it.
    const auto run = Split(wave.ends_with("noise") ? "" : next("a pitch"), '@');
    const double step = run.size() > 1 ? ParseNumber(run[1], place) : 0;
    if (start < 0 || step < 0) throw BakeError(place, "a layer cannot start before the sound");

    std::string effects;
    while (word != words.end()) effects += " " + *word++;
    for (const auto& pitch : Split(run[0], ',')) {
        // The envelope stands last, so it also shapes whatever the layer's own effects add.
        layers.push_back(
            {start, level,
             fmt::format("synth {:f} {} {} vol {}{} {}", length, wave, pitch, headroom, effects, envelope)});
        start += step;
    }
}

Recipe ParseRecipe(const std::string& row, const Place& place) {
    const auto sections = Split(row, '>');
    const auto head = Words(sections[0]);
    if (head.size() < 3 || sections.size() > 2) throw BakeError(place, "expected PATH GAIN LAYER | ... > EFFECT ...");

    Recipe recipe;
    const auto name = Split(head[0], '*');
    recipe.path = name[0];
    // The path is later joined to the output folder: a leading slash would replace that folder,
    // and ".." would climb out of it.
    if (recipe.path.starts_with('/') || recipe.path.find("..") != recipe.path.npos)
        throw BakeError(place, "expected a path inside the assets");
    // Clamping comes before the conversion, since a double beyond the range of int has no defined
    // result. Fractions are cut off: 2.9 means 2 takes.
    if (name.size() > 1) recipe.takes = int(std::clamp(ParseNumber(name[1], place), 0.0, 99.0));
    if (recipe.takes < 1 || recipe.takes > std::ssize(takeSpeeds))
        throw BakeError(place, fmt::format("expected 1 to {} takes", std::size(takeSpeeds)));
    recipe.gain = ParseNumber(head[1], place);

    std::string layers;
    for (size_t i = 2; i < head.size(); ++i) layers += head[i] + " ";
    for (const auto& layer : Split(layers, '|')) AddLayers(layer, place, recipe.layers);

    if (sections.size() > 1) recipe.finish = Words(sections[1]);
    // "loop SECONDS" counts only as the last two words. It is taken off because BakeEffect handles
    // it itself: "reverb 40 loop 2" leaves "reverb 40" for sox.
    if (auto& finish = recipe.finish; finish.size() >= 2 && finish[finish.size() - 2] == "loop") {
        recipe.loopSeconds = ParseNumber(finish.back(), place);
        finish.resize(finish.size() - 2);
    }
    return recipe;
}

// Scaling a layer by its own peak makes its level hold however loud its effects are. The sum is
// then brought to the headroom, so the number of layers does not change what the finishing effects
// receive. The checks for silence also prevent a division by zero.
Waveform Mix(const std::vector<Layer>& layers, const fs::path& scratch, const Place& place) {
    Waveform mix;
    for (const Layer& layer : layers) {
        Waveform wave = Waveform().Processed(Words(layer.sox), scratch, place);
        if (wave.Peak() == 0) throw BakeError(place, "a layer is silent");
        wave.Scale(float(layer.level) / wave.Peak());
        mix.Add(wave, layer.start);
    }
    if (mix.Peak() == 0) throw BakeError(place, "the sound is silent");
    mix.Scale(headroom / mix.Peak());
    return mix;
}

void BakeEffect(const Recipe& recipe, const fs::path& out, const fs::path& scratch, const Place& place) {
    const Waveform mix = Mix(recipe.layers, scratch, place);
    for (int take = 0; take < recipe.takes; ++take) {
        auto effects = Words(fmt::format("speed {} rate {} pad 0 {}", takeSpeeds[take], Waveform::rate, ringSeconds));
        effects.insert(effects.end(), recipe.finish.begin(), recipe.finish.end());
        effects.insert(effects.end(), {"highpass", "30"});
        Waveform wave = mix.Processed(effects, scratch, place);
        if (wave.Peak() == 0) throw BakeError(place, "the sound is silent");
        // Speed changes the length along with the pitch, so the loop point moves too: 2 s at speed
        // 0.93 becomes about 2.15 s. Wrapping precedes the loudness, which is then measured on the
        // sound as it will loop.
        if (recipe.loopSeconds > 0) wave.WrapAround(recipe.loopSeconds / takeSpeeds[take]);
        wave.SetLoudness(standardLufs + recipe.gain, loudnessWindow);
        // A loop must keep its exact length, so only sounds that play once are trimmed.
        if (recipe.loopSeconds <= 0) wave.TrimTail();
        const std::string suffix = recipe.takes > 1 ? fmt::format("_{}", take + 1) : "";
        wave.WriteOgg(out / (recipe.path + suffix + ".ogg"), scratch, place);
    }
}

}  // namespace

std::vector<Job> EffectJobs(const fs::path& assets) {
    std::vector<Job> jobs;
    // The line starts at 0 because the loop counts up before it looks at a row, comments and blank
    // rows included.
    Place place{assets / "sounds.txt", 0};
    if (!fs::exists(place.file)) return jobs;
    std::set<std::string> paths;
    for (const auto& row : Split(ReadFile(place.file), '\n')) {
        ++place.line;
        if (const size_t first = row.find_first_not_of(" \t\r"); first == row.npos || row[first] == '#') continue;
        const Recipe recipe = ParseRecipe(row, place);
        if (!paths.insert(recipe.path).second) throw BakeError(place, "a second row is named " + recipe.path);
        // The recipe and place are captured by value, as the job runs long after this loop has
        // moved on.
        jobs.push_back({fmt::format("{}\n{}", revision, row), [=](const fs::path& out, const fs::path& scratch) {
                            BakeEffect(recipe, out, scratch, place);
                        }});
    }
    return jobs;
}
