/*
 * Builds the story screen from back to front, each part sliding in on its own timeline, and waits
 * for OK. The question's timeline matters most: it brings in the panel, then the button, and after
 * the tap it carries the panel off and calls remove_legend_screen(), which opens the map. Ka's
 * exit and the fade of the screen only run beside it.
 */
#include "screens/legend_screen_fancy.h"

#include "app/game.h"
#include "app/ui/widgets.h"
#include "screens/cast.h"
#include "screens/story.h"

namespace zibbo {
namespace {

struct Minion {
    Vec2 position;
    float scale;
    // How long the clip plays before it freezes for a shiver.
    Seconds calm;
    // The length of each single jerk, and of the step that ends the shiver.
    Seconds twitch;
};

constexpr Minion kMinions[] = {
    {{1880, 900}, 0.9f, 0.66s, 0.11s},
    {{2070, 880}, 1, 0.33s, 0.2s},
};

void add_minion(Node& screen, const Frames& frames, const Minion& minion) {
    // The four jerks add up to nothing in x and in y, so every round of them ends where it began.
    constexpr Vec2 kShiver[] = {{1, -1}, {1, 1}, {-1, -1}, {-1, 1}};
    Clip& clip = add_figure(
        screen, frames, 30,
        {.position = minion.position, .scale_x = -minion.scale, .scale_y = minion.scale});
    Timeline shiver = clip.timeline();
    // The clip stands still while it shivers and plays again afterwards. For the first minion a
    // loop lasts 0.66 s, twelve jerks of 0.11 s and a closing step of 0.11 s, about 2.1 s.
    shiver.wait(minion.calm).call([&clip] { clip.pause(); });
    for (int round = 0; round < 3; ++round)
        for (const Vec2 jerk : kShiver)
            shiver.to({.x = by(jerk.x), .y = by(jerk.y)}, minion.twitch);
    // This target is absolute where the jerks are relative, so x can't creep away over many loops.
    shiver.to({.x = minion.position.x}, minion.twitch).call([&clip] { clip.play(); }).loop();
}

void walk_into_captivity(Node& zibbo, Timeline& walk) {
    zibbo.set({.x = 200, .y = 1200, .scale_x = -2, .scale_y = 2});
    // Shrinking from 2 to 0.15 and then 0.1 makes the Zibbo recede, and at the end it sinks and
    // flattens out of sight. The whole walk takes 8.5 s, so with starts every 0.6 s many are on
    // their way at once.
    walk.to({.through = {{1000, 950}, {1200, 1095}}, .scale_x = -0.15f, .scale_y = 0.15f}, 5s,
            ease::sine_out)
        .to({.through = {{1120, 950}, {1030, 920}},
             .scale_x = -0.1f,
             .scale_y = 0.1f,
             .alpha = 0.5f},
            3s, ease::sine_in)
        .to({.y = by(40), .scale_y = 0, .alpha = 0}, 0.5s);
}

}  // namespace

LegendScreenFancy::LegendScreenFancy(Stage& stage, Game& game, const Story& story)
    : Node(stage), game_(game) {
    const Assets& assets = game.assets;
    add_some_clouds(*this, assets.core, Weather::stormy);
    add_legend(story);
    add_question(story);
    add_villains();

    ka_ = &add_ka_in_the_wings(*this, assets.legend.ka_mad);
    ka_->timeline().to({.x = 200}, 2s, ease::back_out);

    add_parade(*this, assets.zibbo_walk.walk_away, assets.zibbo_walk.zibbo_shadow,
               {.first_start = 0.1s, .interval = 0.6s, .direct = walk_into_captivity});
}

void LegendScreenFancy::add_legend(const Story& story) {
    Image& panel = add_image(*this, game_.assets.legend.box_behind_legend, {224, -500});
    // A child of the panel, so the text slides in with it.
    add_text(panel, game_.assets.core, Rect::at({100, 50}, {1400, 300}), story.legend_text);
    panel.timeline().to({.y = 150}, 1s, ease::back_out);
}

void LegendScreenFancy::add_question(const Story& story) {
    const CoreSlots& core = game_.assets.core;
    const Texture& picture = game_.assets.legend.box_behind_legend2;
    const Vec2 size = picture.size();

    Image& panel = add_image(*this, picture, {kStageCentre.x - size.x / 2, 1600});
    // One line high, or a wrapped question would run into the button.
    add_text(panel, core, Rect::around({350, 150}, {600, 70}), story.question);
    Button& ok = add_ok_button(panel, core, {330, 175 + core.btn_ok_up.size().y / 2});
    // At scale 0 the button offers nothing to tap. It begins to grow after the 1 s wait and the
    // panel's 1 s slide.
    ok.set({.scale = 0}).on_first_tap([this, &panel] { click_ok(panel); });

    // The panel is placed by its top left, hence the half height taken off: its centre comes to
    // rest 80 below the middle of the stage.
    question_steps_.wait(1s)
        .to(panel, {.y = kStageCentre.y + 80 - size.y / 2}, 1s, ease::back_out)
        .to(ok, {.scale = 1}, 1s, ease::elastic_out);
}

void LegendScreenFancy::add_villains() {
    const LegendSlots& slots = game_.assets.legend;
    add_figure(*this, slots.king, 15, {.x = 2048, .y = 465, .scale = 1.25f})
        .timeline()
        .to({.x = 1700}, 1s, ease::back_out);
    for (const Minion& minion : kMinions) add_minion(*this, slots.black_zibbo, minion);
}

void LegendScreenFancy::click_ok(Node& question) {
    game_.sounds.play_sound(Sound::click);
    // Appended to the steps that brought the question in, so a tap while the button is still
    // growing waits for that to end. The target of minus its own height puts the panel just above
    // the top edge.
    question_steps_.to(question, {.y = -question.size().y}, 0.5s, ease::back_in).call([this] {
        remove_legend_screen();
    });
    ka_->timeline().to({.x = kStageSize.x + ka_->size().x, .alpha = 0}, 1s, ease::back_in);
    // Has a timeline of its own so as to start at the tap. The screen is removed by the question's
    // steps, not by the end of this fade.
    timeline().to({.alpha = 0}, 1s);
}

void LegendScreenFancy::remove_legend_screen() {
    remove();
    game_.switches.map_screen();
}

}  // namespace zibbo
