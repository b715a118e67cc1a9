/*
 * Passes lines to one spdlog logger, whose level decides whether traces show.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine::log {
namespace {

spdlog::logger& logger() {
    // spdlog refuses to register a name twice, so the logger is made once and kept.
    static const auto instance = spdlog::stderr_color_mt("game");
    return *instance;
}

}  // namespace

void set_verbose(bool verbose) {
    logger().set_level(verbose ? spdlog::level::trace : spdlog::level::info);
}

void write(Level level, std::string_view line) {
    logger().log(level == Level::trace ? spdlog::level::trace : spdlog::level::warn, line);
}

}  // namespace engine::log
