#include "app/player/save_record.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace zibbo {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kFileName = "_so.json";
constexpr const char* kWaitingKey = "time_started_waiting";

void for_each_key(SaveRecord& record, auto visit) {
    visit("zem_id", record.zem_id);
    visit("id_name", record.progress.id_name);
    visit("first_name", record.progress.first_name);
    visit("last_name", record.progress.last_name);
    visit("level", record.progress.level);
    visit("detour_level", record.progress.detour_level);
    visit("lives", record.progress.lives);
    visit("coins", record.progress.coins);
    visit("spammed", record.progress.spammed);
    visit("pity_level", record.progress.pity_level);
    visit("pity_moves", record.progress.pity_moves);
    visit("sound_muted", record.sound_muted);
    visit("music_muted", record.music_muted);
}

std::optional<long long> number_in(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    // Up to here a double is exact, and the difference of two such numbers cannot overflow.
    constexpr double kLimit = 0x1p53;
    return static_cast<long long>(std::clamp(value.get<double>(), -kLimit, kLimit));
}

void take(const Json& value, int& field) {
    if (const auto number = number_in(value)) field = saturated(*number);
}

void take(const Json& value, bool& field) {
    if (value.is_boolean()) value.get_to(field);
}

void take(const Json& value, std::string& field) {
    if (value.is_string()) value.get_to(field);
}

}  // namespace

SaveRecord::SaveRecord(engine::Storage& storage) : storage_(storage) {
    const std::optional<std::string> text = storage_.read(kFileName);
    if (!text) return;
    Json parsed = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object()) {
        engine::log::warning("the saved game is damaged; it is kept as {} and a new one begins",
                             storage_.set_aside(kFileName));
        return;
    }
    for_each_key(*this, [&parsed](const char* key, auto& field) { take(parsed[key], field); });
    if (const auto milliseconds = number_in(parsed[kWaitingKey]))
        time_started_waiting.emplace(std::chrono::milliseconds(*milliseconds));
    on_device_ = *text;
}

void SaveRecord::flush() {
    Json object;
    for_each_key(*this, [&object](const char* key, const auto& field) { object[key] = field; });
    if (time_started_waiting)
        object[kWaitingKey] = time_started_waiting->time_since_epoch().count();

    // Names come from outside and need not be UTF-8.
    std::string text = object.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
    if (text == on_device_) return;
    try {
        on_device_.clear();
        storage_.write(kFileName, text);
        on_device_ = std::move(text);
    } catch (const engine::StorageError& error) {
        engine::log::warning("the game was not saved: {}", error.what());
    }
}

}  // namespace zibbo
