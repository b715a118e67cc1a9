/*
 * Builds the box that offers a rewarded video and the one that shows what it paid. Each puts its
 * texts and buttons into box_, so their positions are relative to the picture and grow with its
 * magnification. Their buttons go through close_on, which takes the box away before it runs the
 * action.
 */
#include "services/video/video_prompts.h"

#include "app/ui/widgets.h"

namespace zibbo {

VideoBox::VideoBox(Stage& stage, Sounds& sounds, const Texture& picture, float magnification)
    : Node(stage), box_(add_centred(*this, picture, kStageCentre)), sounds_(sounds) {
    box_.set({.scale = magnification});
    // The veil is added after the picture and must be lowered, or it would lie over it.
    add_veil(*this, 0.75f).lower();
}

void VideoBox::close_on(Button& button, Action then) {
    button.on_first_tap([this, then = std::move(then)] {
        sounds_.play_sound(Sound::click);
        // First, or it would halt whatever `then` sets going.
        clock().purge_animations();
        remove();
        if (then) then();
    });
}

RewardedVideoPrompt::RewardedVideoPrompt(Stage& stage, const CoreSlots& core, Sounds& sounds,
                                         Action claim)
    : VideoBox(stage, sounds, core.prompt_reward_unlocked, 1.5f) {
    // Scales multiply down the tree: 0.75 in a box of 1.5 makes 1.125.
    add_text(box_, core, Rect::at({}, {700, 300}),
             "You've unlocked video rewards.  Watch a video to earn coins!")
        .centre_pivot()
        .set({.position = Vec2{340, 305}, .scale = 0.75f});
    close_on(add_button(box_, {.up = core.btn_claim}, {340, 430}), std::move(claim));

    Button& dismiss = add_x_button(box_, core, {630, 72});
    dismiss.set({.scale = 0.75f});
    // Without an action close_on just closes the box.
    close_on(dismiss);
}

// The number is for display; StartAdMob::pay adds the coins.
ShowReward::ShowReward(Stage& stage, const CoreSlots& core, Sounds& sounds, int reward_total)
    : VideoBox(stage, sounds, core.prompt_box_success, 1.3f) {
    add_number(box_, core, Rect::at({}, {200, 200}), reward_total)
        .centre_pivot()
        .set({.position = Vec2{320, 215}, .scale = 2});
    add_text(box_, core, Rect::at({}, {500, 300}), "Now go have some fun with your free coins!")
        .centre_pivot()
        .set({.position = Vec2{320, 355}, .scale = 0.75f});
    close_on(add_ok_button(box_, core, {320, 480}));
}

}  // namespace zibbo
