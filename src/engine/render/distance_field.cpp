/*
 * Turns coverage into signed distances with two exact transforms of squared distances, one to the
 * shape and one to its surroundings, and subtracts their roots. Each transform runs down the
 * columns and then, on those results, along the rows, which is enough because the squares of x and
 * y distances add up.
 */
#include "engine/render/distance_field.h"

#include <algorithm>
#include <cmath>

namespace {

// Finite, because two infinite heights would make Crossing subtract infinity from infinity.
constexpr float distant = 1e12f;

/// Felzenszwalb and Huttenlocher's exact transform: the lower envelope of one parabola per cell.
class SquaredDistanceTransform {
public:
    SquaredDistanceTransform(int width, int height)
        : width(width),
          height(height),
          heights(std::max(width, height)),
          apexes(heights.size()),
          starts(heights.size() + 1) {}

    void Apply(std::vector<float>& grid) {
        for (int x = 0; x < width; ++x) ApplyAlong(&grid[x], width, height);
        for (int y = 0; y < height; ++y) ApplyAlong(&grid[size_t(y) * width], 1, width);
    }

private:
    void ApplyAlong(float* cells, int stride, int count) {
        for (int i = 0; i < count; ++i) heights[i] = cells[ptrdiff_t(i) * stride];
        apexes[0] = 0;
        // No crossing is at or below this, so the search back through the envelope stops at the
        // first parabola.
        starts[0] = -INFINITY;
        starts[1] = INFINITY;
        for (int i = 1, last = 0; i < count; ++i) {
            while (Crossing(apexes[last], i) <= starts[last]) --last;
            starts[last + 1] = Crossing(apexes[last], i);
            apexes[++last] = i;
            starts[last + 1] = INFINITY;
        }
        for (int i = 0, k = 0; i < count; ++i) {
            while (starts[k + 1] < float(i)) ++k;
            cells[ptrdiff_t(i) * stride] = heights[apexes[k]] + float((i - apexes[k]) * (i - apexes[k]));
        }
    }

    // Where parabola b starts to run below a; b must be the greater. Equal heights at 2 and 4
    // cross at 12 / 4 = 3.
    float Crossing(int a, int b) const { return (heights[b] - heights[a] + float(b * b - a * a)) / float(2 * (b - a)); }

    int width, height;
    std::vector<float> heights;
    std::vector<int> apexes;
    std::vector<float> starts;
};

}  // namespace

std::vector<float> SignedDistances(std::span<const uint8_t> coverage, int width) {
    std::vector<float> toInside(coverage.size()), toOutside(coverage.size());
    for (size_t i = 0; i < coverage.size(); ++i) {
        // A partly covered pixel tells how far the edge is from its centre.
        const float beyondEdge = 0.5f - float(coverage[i]) / 255;
        // A coverage of 51 is a fifth, so the centre lies 0.3 outside: 0.09 here and 0 in
        // toOutside.
        toInside[i] = coverage[i] == 0 ? distant : beyondEdge > 0 ? beyondEdge * beyondEdge : 0;
        toOutside[i] = coverage[i] == 255 ? distant : beyondEdge < 0 ? beyondEdge * beyondEdge : 0;
    }
    SquaredDistanceTransform transform(width, int(coverage.size()) / width);
    transform.Apply(toInside);
    transform.Apply(toOutside);
    for (size_t i = 0; i < coverage.size(); ++i) toInside[i] = std::sqrt(toInside[i]) - std::sqrt(toOutside[i]);
    return toInside;
}
