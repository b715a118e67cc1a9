#include "app/assets/sounds.h"

#include "app/player/save_record.h"
#include "engine/assets/asset_group.h"

namespace zibbo {
namespace {

constexpr std::pair<Sound, std::string_view> kSoundFiles[] = {
    {Sound::click, "sound_click"},
    {Sound::swap, "sound_swap"},
    {Sound::match1, "sound_match1"},
    {Sound::match2, "sound_match2"},
    {Sound::match3, "sound_match3"},
    {Sound::match4, "sound_match4"},
    {Sound::match5, "sound_match5"},
    {Sound::match6, "sound_match6"},
    {Sound::match7, "sound_match7"},
    {Sound::made_four, "sound_made_four"},
    {Sound::made_five, "sound_made_five"},
    {Sound::horizontal, "sound_horizontal"},
    {Sound::diagonal, "sound_diagonal"},
    {Sound::center_bomb, "sound_center_bomb"},
    {Sound::cookie, "sound_cookie"},
    {Sound::cookie_pop, "sound_cookie_pop"},
    {Sound::atomic, "sound_atomic"},
    {Sound::ice, "sound_ice"},
    {Sound::ice2, "sound_ice2"},
    {Sound::ice3, "sound_ice3"},
    {Sound::ticket, "sound_ticket"},
    {Sound::more_moves, "sound_more_moves"},
    {Sound::good_job2, "sound_good_job2"},
    {Sound::level_up, "sound_level_up"},
    {Sound::heart, "sound_heart"},
    {Sound::bad_move, "sound_bad_move"},
    {Sound::free_zibbo, "sound_free_zibbo"},
    {Sound::no, "sound_no"},
    {Sound::yes, "sound_yes"},
    {Sound::coin_jingle, "sound_coin_jingle"},
    {Sound::coin_clink, "sound_coin_clink"},
    {Sound::coin_level, "sound_coin_level"},
    {Sound::hard_level, "sound_hard_level"},
    {Sound::round_begin, "sound_round_begin"},
    {Sound::booster_unlocked, "sound_booster_unlocked"},
    {Sound::fire1, "sound_fire1"},
    {Sound::bomb, "sound_bomb"},
    {Sound::hand, "sound_hand"},
    {Sound::sword, "sound_sword"},
    {Sound::zibbo, "sound_zibbo"},
    {Sound::ingredient, "sound_ingredient"},
    {Sound::jump, "sound_jump"},
    {Sound::booger, "sound_booger"},
};

}  // namespace

SoundSlots::SoundSlots(const engine::AssetGroup& group) : song1(group.music("song1")) {
    for (const auto& [sound, name] : kSoundFiles) effects.emplace(sound, group.sound(name));
}

void Sounds::play_sound(Sound sound) {
    if (!sound_muted()) audio_.play_sound(slots_.effects.at(sound));
}

bool Sounds::sound_muted() const {
    return record_.sound_muted;
}

bool Sounds::music_muted() const {
    return record_.music_muted;
}

void Sounds::toggle_sound() {
    record_.sound_muted = !record_.sound_muted;
    record_.flush();
}

void Sounds::toggle_music() {
    record_.music_muted = !record_.music_muted;
    record_.flush();
    update_muting();
}

void Sounds::update_muting() {
    if (music_muted()) {
        stop_music();
    } else if (!music_playing_ && !slots_.song1.empty()) {
        audio_.play_music(slots_.song1);
        music_playing_ = true;
    }
}

void Sounds::stop_music() {
    audio_.stop_music();
    music_playing_ = false;
}

}  // namespace zibbo
