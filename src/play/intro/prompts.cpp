/*
 * Slides a panel up to the middle of the stage and, after a tap on OK, down again. open() does the
 * part both prompts share and returns the panel, and the two public functions then write the
 * level's numbers on it. These are children of the panel, placed in its own coordinates, so they
 * travel with it.
 */
#include "play/intro/prompts.h"

#include "engine/core/log.h"
#include "play/parts.h"

namespace zibbo {
namespace {

struct Prompt {
    // A pointer to member lets the prompts be compile-time constants; open() applies it to the
    // loaded assets.
    Texture GameSlots::*panel;
    Vec2 ok_button;
};

constexpr Prompt kGoalsPrompt{&GameSlots::prompt_goals, {400, 685}};
constexpr Prompt kIcePrompt{&GameSlots::prompt_goals_ice, {393, 560}};

/// Where the cells with at least one, two and three layers are counted.
constexpr std::array<Vec2, 3> kIceCounts{{{480, 390}, {345, 385}, {205, 385}}};

Image& open(Node& layer, const Assets& assets, const Board& board, const Prompt& kind,
            Action then) {
    const Texture& panel = assets.game.*kind.panel;
    Image& prompt = add_centred(layer, panel, below_stage(panel));
    prompt.timeline().to({.y = kStageCentre.y}, 1s, ease::back_out).call([&prompt] {
        engine::log::trace("showing {}", prompt.texture.name());
    });
    add_ok_button(prompt, assets.core, kind.ok_button)
        .on_first_tap([&prompt, &board, then = std::move(then)] {
            board.cues().play_sound(Cue::click);
            // OK can be tapped while the panel is still rising. Without this the old move and the
            // new one would both drive its position.
            prompt.stop_tweens();
            // The order matters: `then` runs when the panel is out of sight, just before the
            // panel, and the button holding this callback, are removed.
            prompt.timeline()
                .to({.position = below_stage(prompt.texture)}, 1s, ease::back_in)
                .call(then)
                .then_remove();
        });
    return prompt;
}

}  // namespace

void show_goals_prompt(Node& layer, const Assets& assets, const Board& board, Action then) {
    Image& prompt = open(layer, assets, board, kGoalsPrompt, std::move(then));
    const rules::State& state = board.state();
    add_number(prompt, assets.core, number_box({350, 210}), state.num_moves);
    add_number(prompt, assets.core, number_box({295, 303}, 200), state.threshold);
    for (int slot = 0; slot < state.goals.size(); ++slot) {
        const rules::Goal& goal = state.goals[slot];
        // A slot without a goal leaves a gap, as the places go by slot number and not by goals
        // shown: slot 2 sits at 165 + 250 = 415 even if slot 1 is empty.
        if (goal.threshold < 1) continue;
        const Vec2 icon{165 + 125 * slot, 485};
        add_goal_icon(prompt, assets.game, goal.type, icon);
        add_number(prompt, assets.core, number_box(icon + Vec2{35, 35}), goal.threshold);
    }
}

void show_stats_ice(Node& layer, const Assets& assets, const Board& board, Action then) {
    Image& prompt = open(layer, assets, board, kIcePrompt, std::move(then));
    for (int layers = 1; layers <= std::ssize(kIceCounts); ++layers) {
        // The counts overlap, since each takes in the thicker ice too: three cells with one, two
        // and three layers give 3, 2 and 1. A count of zero leaves its place blank.
        if (const int cells = board.state().grid.iced_cells(layers); cells > 0)
            add_number(prompt, assets.core, number_box(kIceCounts.at(layers - 1)), cells);
    }
}

}  // namespace zibbo
