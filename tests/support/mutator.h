/*
 * Makes one to four random edits to a copy of a text. All draws come from one generator, so the
 * damage depends on the seed and on the calls made before: a second call on the same object
 * carries on where the first one stopped.
 */
#pragma once

#include <random>
#include <string>

/// Damages a text as a failing disk, a careless editor or a cheater would: flipped bytes, cut and repeated pieces, and
/// tokens that readers stumble on. The same seed gives the same damage.
class Mutator {
public:
    explicit Mutator(uint64_t seed) : random(seed) {}

    // The result can equal the input, for instance when a byte is replaced by itself or a cut has
    // length 0.
    std::string Damaged(std::string text) {
        for (int change = Between(1, 4); change > 0; --change) Damage(text);
        return text;
    }

private:
    // Both ends are included, and low must not exceed high.
    size_t Between(size_t low, size_t high) { return std::uniform_int_distribution<size_t>(low, high)(random); }

    void Damage(std::string& text) {
        static constexpr const char* tokens[] = {"\"",
                                                 "{",
                                                 "}",
                                                 "[",
                                                 "]",
                                                 ",",
                                                 ":",
                                                 "2147483647",
                                                 "-2147483648",
                                                 "-1",
                                                 "0",
                                                 "1e400",
                                                 "-1e400",
                                                 "NaN",
                                                 "4294967296",
                                                 "-9999999999",
                                                 "99999999999999999999",
                                                 "\xff",
                                                 "\xe7",
                                                 "_",
                                                 "/",
                                                 "\n",
                                                 "\\u0000",
                                                 "\"\"",
                                                 "null",
                                                 "true",
                                                 "3.5"};
        // The position may be the very end, which lets insertions append and gives an empty text
        // the one position 0.
        const size_t at = Between(0, text.size());
        switch (Between(0, 3)) {
            case 0:
                // At the end there is no byte to replace, so the text stays as it is.
                if (at < text.size()) text[at] = char(Between(0, 255));
                break;
            // A cut that runs past the end is shortened: of 10 bytes, one of 16 from position 8
            // removes 2.
            case 1: text.erase(at, Between(0, 16)); break;
            // substr makes a copy first, so the text can be inserted into itself.
            case 2: text.insert(at, text.substr(Between(0, text.size()), Between(0, 24))); break;
            default: text.insert(at, tokens[Between(0, std::size(tokens) - 1)]);
        }
    }

    std::mt19937_64 random;
};
