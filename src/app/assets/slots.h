/*
 * Ties names in the code to pictures, frames and fonts in an asset group. Constructing a slots
 * struct does all the work: the base stores the group first, then each member's initialiser looks
 * its own name up through the base. SlotGroup starts with an unbound struct and, after a load,
 * builds a bound one and assigns it over the old. If a lookup throws, that assignment never
 * happens and the old slots stay as they were. Slots therefore have to remain assignable, and a
 * const member would break the rebinding.
 */
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "app/basics.h"
#include "app/constants.h"

namespace engine {
class AssetGroup;
// A shared_ptr can hold, copy and release an incomplete type, so the slots need no definition of
// the font here.
struct Font;
}  // namespace engine

namespace zibbo {

/// The base of each group's slots. Made from a loaded group, every slot takes the picture that its
/// initialiser names, and a missing one is an AssetError; the build binds them all once to find
/// that out. Made from nothing, every slot is empty.
class Slots {
public:
    // SlotGroup needs this one: its slots are a base class and so are built before its asset group
    // exists. The initialisers still run, but every lookup comes back empty.
    Slots() = default;
    // Keeps a pointer and no ownership, so the group must live at least until the initialisers of
    // the derived struct have finished. The derived structs inherit this constructor through their
    // using-declarations.
    explicit Slots(const engine::AssetGroup& group) : group_(&group) {}

protected:
    /// The fewest frames that a loop may have.
    static constexpr std::size_t kLoop = 12;

    Texture picture(std::string_view name) const;
    // The default asks for a single frame, so a loop has to pass `kLoop` or a number of its own to
    // have its length checked.
    Frames frames(std::string_view prefix, std::size_t at_least = 1) const;
    std::shared_ptr<const engine::Font> font(std::string_view name) const;

    /// Families whose names differ in a number, counted from 1, which stands for the `#`.
    template <std::size_t count>
    std::array<Texture, count> pictures(std::string_view pattern) const {
        std::array<Texture, count> family;
        // Names count from 1 and the array from 0: pictures<4>("booger#") puts "booger1" at index
        // 0 and "booger4" at index 3.
        for (std::size_t i = 0; i < count; ++i) family[i] = picture(numbered(pattern, i + 1));
        return family;
    }
    // Gives one set of frames for each world, with world 1 at index 0. The default minimum is
    // `kLoop` here, not 1 as in `frames`, so a shorter animation must state its own number.
    std::array<Frames, kWorldCount> zibbo_frames(std::string_view pattern,
                                                 std::size_t at_least = kLoop) const;

private:
    // Static because it depends on the pattern alone. The pattern must contain a `#`.
    static std::string numbered(std::string_view pattern, std::size_t number);

    // Set before the initialisers of a derived struct run, because a base is complete before the
    // members of the derived class begin. Null means unbound. Assigning a freshly bound struct
    // over an old one copies this pointer too.
    const engine::AssetGroup* group_ = nullptr;
};

/// One entry for each Zibbo, in the order of the worlds.
template <class T>
using PerZibbo = std::array<T, kWorldCount>;

/// What start-up shows before anything else is loaded.
struct BootSlots : Slots {
    using Slots::Slots;

    // A missing font is a null pointer when the slots are unbound, unlike a Texture, which is then
    // an empty value. Test it, or make sure that the group has been loaded, before following it.
    std::shared_ptr<const engine::Font> font3 = font("font3");
    Texture splash = picture("splash");
    // The lookup uses the string as it stands, capital letter included; the member's own name
    // plays no part.
    Texture loading6 = picture("Loading6");
    Texture update_panel = picture("update_panel");
    Texture btn_update_now = picture("btn_update_now");
    Texture btn_maybe_later = picture("btn_maybe_later");
};

// No initialiser reads another slot, so members can be added or moved freely. Each new one adds a
// name that the group has to contain, or the binding of the whole struct fails.
struct CoreSlots : Slots {
    using Slots::Slots;

    // Looked up in this struct's own group. The slot of the same name in BootSlots is separate,
    // and neither relies on the other being loaded.
    std::shared_ptr<const engine::Font> font3 = font("font3");

    Texture background1 = picture("background1");
    Texture fancy_background = picture("fancy_background");
    Texture cloud1 = picture("cloud1");
    Texture cloud2 = picture("cloud2");
    Texture cloud3 = picture("cloud3");
    // `kLoop` is passed by hand because `frames` would otherwise accept a single frame.
    Frames ka_happy = frames("ka_happy", kLoop);
    Frames ka_sad = frames("ka_sad", kLoop);

    // Asks for at least eleven frames. `kLoop` would demand twelve.
    Frames top_bar_buttons = frames("top_bar_buttons", 11);
    Frames booster_selector = frames("booster_selector");
    Texture btn_ok_up = picture("btn_ok_up");
    Texture btn_ok_down = picture("btn_ok_down");
    Texture x = picture("x");
    Texture btn_close = picture("btn_close");
    Texture btn_claim = picture("btn_claim");
    Texture btn_facebook = picture("btn_facebook");
    Texture button_facebook = picture("button_facebook");
    Texture button_play1 = picture("button_play1");
    Texture button_play1_click = picture("button_play1_click");
    Texture button_play1_over = picture("button_play1_over");
    // The arrow pictures spell their letter as a capital, "arrowA", where the members write
    // `arrow_a`. Keep the strings as they are when renaming members.
    Texture arrow_a = picture("arrowA");
    Texture arrow_a_down = picture("arrowA_down");
    Texture arrow_a_over = picture("arrowA_over");
    Texture arrow_b = picture("arrowB");
    Texture arrow_b_down = picture("arrowB_down");
    Texture arrow_b_over = picture("arrowB_over");
    Texture arrow_green = picture("arrow_green");

    Texture talk_bubble = picture("talk_bubble");
    Texture prompt_box_plain = picture("prompt_box_plain");
    Texture prompt_box_success = picture("prompt_box_success");
    Texture prompt_buy_lives = picture("prompt_buy_lives");
    Texture prompt_level_up_basic = picture("prompt_level_up_basic");
    Texture prompt_lives_left = picture("prompt_lives_left");
    Texture prompt_reward_unlocked = picture("prompt_reward_unlocked");

    Texture coin = picture("coin");
    Texture star = picture("star");
    Texture falling_star = picture("falling_star");
    Texture burst_ring = picture("burst_ring");
    Texture explode_for_bomb = picture("explode_for_bomb");
    // The member drops the "particle_" that the picture's name carries, while most slots below
    // keep it.
    Texture flower1 = picture("particle_flower1");
    Texture particle4 = picture("particle4");
    Texture particle_booster_fire = picture("particle_booster_fire");
    Texture particle_cannon_fire = picture("particle_cannon_fire");
    Texture particle_cannon_fire2 = picture("particle_cannon_fire2");
    Texture particle_center_bomb = picture("particle_center_bomb");
    Texture particle_dust = picture("particle_dust");
    Texture particle_speed_blast = picture("particle_speed_blast");
    Texture particle_star_dust = picture("particle_star_dust");
    Texture particle_sword = picture("particle_sword");

    Texture instructions_atomic = picture("instructions_atomic");
    Texture instructions_bomb = picture("instructions_bomb");
    Texture instructions_boogers = picture("instructions_boogers");
    Texture instructions_choco_center_bomb = picture("instructions_choco_center_bomb");
    Texture instructions_choco_cookie = picture("instructions_choco_cookie");
    Texture instructions_choco_cross = picture("instructions_choco_cross");
    Texture instructions_choco_diagonal = picture("instructions_choco_diagonal");
    // This picture and the next have no "choco" in their names, although their members do. Making
    // the strings match the members would ask for other pictures.
    Texture instructions_choco_horizontal = picture("instructions_horizontal");
    Texture instructions_choco_vertical = picture("instructions_vertical");
    Texture instructions_cookie_cookie = picture("instructions_cookie_cookie");
    Texture instructions_fire = picture("instructions_fire");
    Texture instructions_free_swap = picture("instructions_free_swap");
    Texture instructions_ice = picture("instructions_ice");
    Texture instructions_ice2 = picture("instructions_ice2");
    Texture instructions_ingredient = picture("instructions_ingredient");
    Texture instructions_match_cookie_blaster = picture("instructions_match_cookie_blaster");
    Texture instructions_match2_blasters = picture("instructions_match2_blasters");
    Texture instructions_match4 = picture("instructions_match4");
    Texture instructions_match5 = picture("instructions_match5");
    Texture instructions_ropes = picture("instructions_ropes");
    Texture instructions_sword = picture("instructions_sword");
    Texture instructions_zibbo = picture("instructions_zibbo");
};

struct ZibboWalkSlots : Slots {
    using Slots::Slots;

    // These patterns have an underscore on both sides of the number, as in "zibbo_1_walk_forward".
    // Those of the map and the game have none before it, as in "zibbo1_wave".
    PerZibbo<Frames> walk_forward = zibbo_frames("zibbo_#_walk_forward");
    PerZibbo<Frames> walk_away = zibbo_frames("zibbo_#_walk_away");
    // One picture serves every Zibbo, so it is looked up by a plain name and not as a family.
    Texture zibbo_shadow = picture("zibbo_shadow");
};

struct HomeSlots : Slots {
    using Slots::Slots;

    Texture sign_home = picture("sign_home");
    // The logo comes as six separate pictures, each with a slot of its own, so they can be drawn
    // one by one.
    Texture logo_ka = picture("logo_ka");
    Texture logo_z = picture("logo_z");
    Texture logo_i = picture("logo_i");
    Texture logo_b1 = picture("logo_b1");
    Texture logo_b2 = picture("logo_b2");
    Texture logo_o = picture("logo_o");
};

struct LegendSlots : Slots {
    using Slots::Slots;

    // All three animations here must have at least `kLoop` frames, that is twelve.
    Frames king = frames("king", kLoop);
    Frames black_zibbo = frames("black_zibbo", kLoop);
    Frames ka_mad = frames("ka_mad", kLoop);
    Texture box_behind_legend = picture("box_behind_legend");
    Texture box_behind_legend2 = picture("box_behind_legend2");
};

struct MapSlots : Slots {
    using Slots::Slots;

    // The minimum holds for each Zibbo by itself: every one of the sets needs ten frames, and a
    // long one does not make up for a short one.
    PerZibbo<Frames> cage_shake = zibbo_frames("zibbo#_map_cage_shake", 10);
    // Twenty replaces the default of twelve, so this family is held to a stricter minimum than
    // `wave`, which leaves the default in place.
    PerZibbo<Frames> cage_sad = zibbo_frames("zibbo#_map_cage_sad", 20);
    PerZibbo<Frames> wave = zibbo_frames("zibbo#_wave");
    Texture level_hole = picture("level_hole");
    Texture level_hole_glass = picture("level_hole_glass");
    Texture level_hole_booster = picture("level_hole_booster");
    Texture level_hole_choco = picture("level_hole_choco");
    Texture level_hole_coin = picture("level_hole_coin");
    Texture level_hole_hard_level = picture("level_hole_hard_level");
    Texture level_hole_heart = picture("level_hole_heart");
    Texture level_hole_star = picture("level_hole_star");
    Texture words_freed = picture("words_freed");
    // Bound to "cloud_cover1"; a search of the assets for the member's name will not find it.
    Texture cloud_mass = picture("cloud_cover1");
    Texture cloud_seam = picture("cloud_seam");
};

struct MapAnimationSlots : Slots {
    using Slots::Slots;

    // The minimums in this struct are set animation by animation, from 2 to 30, and not by
    // `kLoop`. Whoever replaces an animation with a shorter one has to check its number here.
    Frames bird = frames("bird", 2);
    Frames leaf = frames("leaf", 30);
    Frames flag1 = frames("flag1", 25);
    Frames flag2 = frames("flag2", 11);
    Frames rain_splatter = frames("rain_splatter", 2);
    Texture wind_lines = picture("wind_lines");
    Texture particle_leaf1 = picture("particle_leaf1");
    Texture rain_drop2 = picture("rain_drop2");
    Texture snowflake = picture("snowflake");
    Texture butterfly = picture("butterfly");
    Texture butterfly_sparkles = picture("butterfly_sparkles");
    Texture flower_pink = picture("flower_pink");
    Texture flower_leaf = picture("flower_leaf");
    // The picture is called "texture_tornado", with the prefix in front, unlike its neighbours.
    Texture tornado = picture("texture_tornado");
    Texture sun_squint = picture("sun_squint");
};

struct GameSlots : Slots {
    using Slots::Slots;

    /// Orange, yellow, green, blue, purple, red: the order of the piece types.
    std::array<Texture, 6> fruit{picture("fruit_orange"), picture("fruit_yellow"),
                                 picture("fruit_green"),  picture("fruit_blue"),
                                 picture("fruit_purple"), picture("fruit_red")};
    Texture cookie_ball = picture("cookie_ball");
    // Index 0 holds "ingredient1" and index 3 "ingredient4". The template argument sets both the
    // size of the array and the last number looked up, so it has to agree with the array's type.
    std::array<Texture, 4> ingredient = pictures<4>("ingredient#");
    std::array<Texture, 4> booger = pictures<4>("booger#");
    // Written out because the names differ in words and not in a number. Only the position tells
    // the entries apart: "choco_cookie" is 0 and "choco_center_bomb" is 5, so a new order changes
    // what each index means.
    std::array<Texture, 6> choco{picture("choco_cookie"),   picture("choco_horizontal"),
                                 picture("choco_vertical"), picture("choco_cross"),
                                 picture("choco_diagonal"), picture("choco_center_bomb")};
    // The plain picture comes first, at index 0, and the four coloured ones follow at 1 to 4.
    std::array<Texture, 5> atomic{picture("atomic"), picture("atomic_blue"),
                                  picture("atomic_purple"), picture("atomic_green"),
                                  picture("atomic_pink")};
    /// One, two and three layers.
    std::array<Texture, 3> ice{picture("ice3"), picture("ice2"), picture("ice1")};
    // At least fourteen frames, so the indices 0 to 13 can be relied on once the group is bound.
    // In the same way `ropes` vouches for 0 to 2 and `arrow_tiles` for 0 to 29.
    Frames piece3 = frames("piece3", 14);
    Frames ropes = frames("ropes", 3);
    Frames arrow_tiles = frames("arrow_tiles", 30);
    // With no minimum given, one frame is enough.
    Frames hinter = frames("hinter");
    Texture selector = picture("selector");
    Texture corner_coins = picture("corner_coins");
    Texture corner_heart = picture("corner_heart");

    // CoreSlots asks for the same name, but this one is looked up in the game's own group, so that
    // group must contain a "background1" too.
    Texture background_game = picture("background1");
    Texture tile = picture("tile");
    Texture tile_a = picture("tileA");
    Texture tile_ab = picture("tileAB");
    Texture tile_b = picture("tileB");
    Texture tile_bc = picture("tileBC");
    Texture tile_c = picture("tileC");
    Texture tile_cd = picture("tileCD");
    Texture tile_d = picture("tileD");
    // The two-letter tiles pair neighbours around the ring A, B, C, D. The last pair closes the
    // ring, and its letters stand in alphabetical order: "tileAD", not "tileDA".
    Texture tile_ad = picture("tileAD");
    // Runs from "glue1" at index 0 to "glue9" at index 8.
    std::array<Texture, 9> glue = pictures<9>("glue#");
    Texture rim_outer = picture("rim_outer");
    Texture rim_straight = picture("rim_straight");
    Texture rim_inner = picture("rim_inner");

    Texture scoreboard_piece1 = picture("scoreboard_piece1");
    Texture scoreboard_piece2 = picture("scoreboard_piece2");
    Texture scoreboard_piece3 = picture("scoreboard_piece3");
    Texture green_check = picture("green_check");
    Texture bonus_backing = picture("bonus_backing");
    Texture bonus_lock = picture("bonus_lock");
    Texture bonus_fire = picture("bonus_fire");
    Texture bonus_swords = picture("bonus_swords");
    Texture bonus_hand = picture("bonus_hand");
    Texture bonus_bomb = picture("bonus_bomb");
    Texture booster_fire_prompt = picture("booster_fire_prompt");
    Texture booster_sword_prompt = picture("booster_sword_prompt");
    Texture booster_hand_prompt = picture("booster_hand_prompt");
    Texture booster_bomb_prompt = picture("booster_bomb_prompt");
    Texture booster_prompt_blank = picture("booster_prompt_blank");

    // Here `pictures` takes its count from `kWorldCount`, which makes its result the same type as
    // PerZibbo<Texture>. The Zibbo of world 2 is "zibbo2_cage" at index 1.
    PerZibbo<Texture> zibbo_cage = pictures<kWorldCount>("zibbo#_cage");
    PerZibbo<Texture> zibbo_stand = pictures<kWorldCount>("zibbo#_stand");
    PerZibbo<Frames> zibbo_game_wave = zibbo_frames("zibbo#_game_wave");
    // Three frames suffice for each jump, whereas the wave above keeps the default minimum of
    // twelve.
    PerZibbo<Frames> zibbo_jump = zibbo_frames("zibbo#_jump", 3);
    Frames cannon = frames("cannon", 2);
    Texture life_bar_green = picture("life_bar_green");
    Texture life_bar_backing = picture("life_bar_backing");
    Texture btn_activate_up = picture("btn_activate_up");
    Texture btn_activate_down = picture("btn_activate_down");
    Texture btn_activate_over = picture("btn_activate_over");
    Texture words_zibbo = picture("words_zibbo");
    Texture words_helper = picture("words_helper");

    Texture prompt_booster = picture("prompt_booster");
    Texture hard_level = picture("hard_level");
    // Bound to "gold_level", although the member speaks of coins.
    Texture coin_level = picture("gold_level");
    Texture heart_level = picture("heart_level");
    Texture good_job = picture("good_job");
    Texture level_up = picture("level_up");
    Texture prompt_goals = picture("prompt_goals");
    Texture prompt_goals_ice = picture("prompt_goals_ice");
    Texture prompt_buy_moves = picture("prompt_buy_moves");
    Texture prompt_stats_end = picture("prompt_stats_end");

    /// In the order of `fruit`.
    std::array<Texture, 6> explode{picture("explode_orange"), picture("explode_yellow"),
                                   picture("explode_green"),  picture("explode_blue"),
                                   picture("explode_purple"), picture("explode_red")};
    // Kept apart from `explode`, so that the array has the same six entries as `fruit` and one
    // index serves both.
    Texture explode_white = picture("explode_white");
    Texture explode_white_for_pb = picture("explode_white_for_pb");
    Texture lightning = picture("lightning");
    Texture lightning_red = picture("lightning_red");
    Texture lightning_blue = picture("lightning_blue");
    Texture rope_piece = picture("rope_piece");
    Texture ice_chunk = picture("ice_chunk");
    Texture heart = picture("heart");
    /// 100 to 400, in steps of 50.
    std::array<Texture, 7> points{picture("pts_100"), picture("pts_150"), picture("pts_200"),
                                  picture("pts_250"), picture("pts_300"), picture("pts_350"),
                                  picture("pts_400")};
};

}  // namespace zibbo
