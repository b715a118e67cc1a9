#pragma once

#include <string_view>

#include <fmt/core.h>

/// Lines on standard error. Warnings always show; traces only after `set_verbose(true)`.
namespace engine::log {

enum class Level { trace, warning };

void set_verbose(bool verbose);
void write(Level level, std::string_view line);

template <class... Args>
void trace(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::trace, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::warning, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::log
