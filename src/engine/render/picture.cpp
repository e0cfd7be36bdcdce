/*
 * Moves pictures between image files and memory. Files keep their rows from the top down and a
 * Picture from the bottom up, so reading and writing both turn the rows over.
 */
#include "engine/render/picture.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <memory>

#include "engine/base/log.h"

Picture Picture::Blank(int width, int height, int channels) {
    if (width <= 0 || height <= 0) Fail("A picture cannot be {} by {} pixels", width, height);
    return {width, height, channels, std::vector<uint8_t>(size_t(width) * height * channels)};
}

Picture Picture::ReadPng(const std::filesystem::path& file) {
    int width = 0, height = 0;
    const std::unique_ptr<uint8_t, void (*)(void*)> rows(stbi_load(file.c_str(), &width, &height, nullptr, 4),
                                                         stbi_image_free);
    if (!rows) Fail("Cannot read {}: {}", file.string(), stbi_failure_reason());
    Picture picture = Blank(width, height);
    const size_t rowBytes = size_t(width) * 4;
    // The file's first row lands in the picture's last: with a height of 3, rows 0, 1, 2 go to 2,
    // 1, 0.
    for (int y = 0; y < height; ++y) std::copy_n(rows.get() + y * rowBytes, rowBytes, picture.At(0, height - 1 - y));
    return picture;
}

void Picture::WritePng(const std::filesystem::path& file) const {
    // Starting at the last row with a negative stride hands the rows over from the top down,
    // without a turned copy.
    if (!stbi_write_png(file.c_str(), width, height, channels, At(0, height - 1), -width * channels)) {
        Fail("Cannot write {}", file.string());
    }
}
