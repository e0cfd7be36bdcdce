#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

/// A line of a source file, for error messages.
struct Place {
    fs::path file;
    int line = 1;
};

/// A fault in an asset. Reads "file:line: error: what was expected", like a compiler's.
struct BakeError : std::runtime_error {
    BakeError(const Place& place, std::string_view message)
        : std::runtime_error(fmt::format("{}:{}: error: {}", place.file.string(), place.line, message)) {}
};

std::string ReadFile(const fs::path& file);

/// Creates the folders above `file` as needed.
void WriteFile(const fs::path& file, std::string_view content);

/// Every file below `folder` with that extension, sorted. A missing folder has none.
std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view extension);

std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Words(std::string_view text);

/// The whole of `text` as a finite number, or a BakeError.
double ParseNumber(std::string_view text, const Place& place);

/// Runs a program (no shell) and returns all that it printed. Its failure is a BakeError at `place`.
std::string RunProgram(const std::vector<std::string>& command, const Place& place);
