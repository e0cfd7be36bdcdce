/*
 * Formats each entry, prints it to standard error and holds the errors until TakeErrors empties
 * the list.
 */
#include "engine/base/log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/base/services.h"

namespace {
/// A fault that repeats under ever new names must not fill the memory or the disk.
constexpr size_t mostErrors = 200;
}  // namespace

void Logger::Write(Level level, std::string text) {
    if (level == Level::Message && !verbose) return;
    // Once 200 errors are held, further ones are neither printed nor kept until TakeErrors makes
    // room.
    if (level == Level::Error && (errors.size() == mostErrors || std::ranges::count(errors, text) > 0)) return;
    // Indexed by the level's number, so the order must follow the enum.
    constexpr const char* prefixes[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%s\n", prefixes[static_cast<int>(level)], text.c_str());
    if (level == Level::Error) errors.push_back(std::move(text));
}

std::vector<std::string> Logger::TakeErrors() { return std::exchange(errors, {}); }

void detail::Log(Logger::Level level, fmt::string_view format, fmt::format_args args) {
    auto& logger = Service<Logger>();
    // Tested ahead of Write as well, so that a message nobody will see is not even formatted.
    if (level != Logger::Level::Message || logger.verbose) logger.Write(level, fmt::vformat(format, args));
}
