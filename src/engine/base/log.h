#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <vector>

/// The launch's log. Warnings and errors go to standard error; plain messages only when `verbose`.
class Logger {
public:
    enum class Level { Message, Warning, Error };

    bool verbose = false;

    /// An error that is already held is not written again.
    void Write(Level level, std::string text);
    /// Hands over the errors logged so far. Tests and scripts fail on any that are left.
    std::vector<std::string> TakeErrors();

private:
    std::vector<std::string> errors;
};

namespace detail {
void Log(Logger::Level level, fmt::string_view format, fmt::format_args args);
}

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    detail::Log(Logger::Level::Message, format, fmt::make_format_args(args...));
}

/// Something outside the game went wrong, and the game copes.
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    detail::Log(Logger::Level::Warning, format, fmt::make_format_args(args...));
}

/// A fault in the game or its data, or something the player loses by.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    detail::Log(Logger::Level::Error, format, fmt::make_format_args(args...));
}

/// Abandons the current step of the current component: the loop logs the message and carries on.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...)));
}
