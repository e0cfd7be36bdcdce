/*
 * Pins down the number helpers by value: formatting by pattern, rounding to int, curves and seeded
 * random draws. The tests share no state, and each can run alone.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/base/curve.h"
#include "engine/base/random.h"
#include "engine/base/services.h"
#include "engine/base/text.h"

TEST(Numbers, FollowTheirPattern) {
    // Halves round away from zero here, so 2.5 gives 3 where RoundToInt gives 2. 0.35f lies just
    // below 0.35 once widened to double, yet has to give .4, and -0.01 rounds to nothing and must
    // not leave a lone minus sign.
    const std::tuple<double, const char*, const char*> cases[] = {
        {12.34, "#.#", "12.3"}, {0.5, "#.#", ".5"}, {0, "#.#", ""},      {0.35f, "#.#", ".4"},
        {9.96, "#.#", "10"},    {2.5, "#", "3"},    {-0.01, "#.#", ""},  {-1.256, "#.##", "-1.26"},
        {0.5, "0.00", "0.50"},  {7, "00", "07"},    {999, "#,#", "999"}, {1234567.5, "#,#", "1,234,568"},
    };
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text) << value;
    EXPECT_EQ(FormatNumber(100.f / 3), "33.33333");
    EXPECT_EQ(FormatNumber(150.f), "150");
}

TEST(Numbers, RoundHalfToEvenAndSaturate) {
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-1.5, -2}, {1e30, INT_MAX}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
    EXPECT_EQ(Normalized(Vec3(1e-6f, 0, 0)), Vec3());
}

TEST(Numbers, CurvesClampAndNeverOvershoot) {
    const Curve curve{{{0, 0}, {0.1f, 1}, {0.9f, 1.1f}, {1, 0}}};
    EXPECT_EQ(curve.Evaluate(-3), 0);
    EXPECT_EQ(curve.Evaluate(0.1f), 1);
    // The steps run on to 1.19, past the last key at 1, so the bound covers the clamped end as
    // well as the stretch between the two high keys.
    for (int step = 0; step < 120; ++step) EXPECT_LE(curve.Evaluate(float(step) * 0.01f), 1.1001f) << step;
    EXPECT_FLOAT_EQ((Curve{{{0, 0}, {2, 1}}}.Evaluate(0.5f)), 0.25f);
}

TEST(Numbers, RandomDrawsRepeatWithTheSeedAndExcludeTheUpperInteger) {
    ServiceScope launch;
    auto draws = [](uint64_t seed) {
        Random::Seed(seed);
        std::vector<int> drawn(100);
        std::ranges::generate(drawn, [] { return Random::Int(-1, 2); });
        return drawn;
    };
    const auto drawn = draws(1);
    EXPECT_EQ(drawn, draws(1));
    EXPECT_NE(drawn, draws(2));
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()), (std::set{-1, 0, 1}));
}
