/*
 * Reads and writes files, cuts text into pieces and runs other programs for the bakers. Failures
 * leave as exceptions: file trouble as a runtime error with the path, a bad number or a failed
 * program as a BakeError at the Place that the caller passed in. Nothing is kept between calls.
 */
#include "common.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

void WriteFile(const fs::path& file, std::string_view content) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // The flush comes before the test, so that a failure to write buffered bytes, as on a full
    // disk, is noticed too.
    if (!(out << content).flush()) throw std::runtime_error("cannot write " + file.string());
}

std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().native().ends_with(extension)) files.push_back(entry.path());
    // Folders are listed in no fixed order; sorting gives callers the same order on each machine.
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // With "<=" a separator at the end still yields a last, empty piece: "a," gives "a" and "".
    // Empty text gives one empty piece, so callers may use the first piece unchecked.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string> Words(std::string_view text) {
    std::istringstream in{std::string(text)};
    return {std::istream_iterator<std::string>(in), {}};
}

double ParseNumber(std::string_view text, const Place& place) {
    // from_chars accepts no leading plus, so it is cut off here. It does accept "inf" and "nan",
    // which the finite check turns away.
    const std::string_view digits = text.starts_with('+') ? text.substr(1) : text;
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value))
        throw BakeError(place, fmt::format("expected a number, found \"{}\"", text));
    return value;
}

std::string RunProgram(const std::vector<std::string>& command, const Place& place) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const auto& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    int ends[2];
    // Close-on-exec keeps these ends out of programs that other threads start meanwhile; an
    // inherited write end would hold our read open. The copies made by dup2 lose the flag, so the
    // child keeps its output.
    if (pipe2(ends, O_CLOEXEC) != 0) throw BakeError(place, "cannot open a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // Our own write end must go before we read, or the read would never meet the end of the
    // output.
    close(ends[1]);

    std::string output;
    char chunk[4096];
    for (ssize_t size; (size = read(ends[0], chunk, sizeof chunk)) > 0;) output.append(chunk, size);
    close(ends[0]);
    if (!started) throw BakeError(place, fmt::format("cannot run {}; is it installed?", command[0]));

    int status = 0;
    // Waiting comes after reading: a child that fills the pipe blocks until it is drained, and
    // would never exit.
    waitpid(child, &status, 0);
    if (status != 0) throw BakeError(place, fmt::format("{} failed: {}", command[0], output.substr(0, 300)));
    return output;
}
