/*
 * Plays frames by adding up fixed steps in advance, which shows a new frame whenever a frame's
 * time is used up and then runs that frame's action.
 */
#include "engine/display/clip.h"

namespace engine {

Clip::Clip(Stage& stage, Frames frames, double frames_per_second)
    : Image(stage, {}), frames_(std::move(frames)), frame_time_(1 / frames_per_second) {
    show(0);
}

void Clip::play() {
    once_ = false;
    if (!playing()) playing_ = each_step(Clock::Lane::animations, [this] { advance(); });
}

void Clip::play_once(int first) {
    set_frame(first);
    play();
    // This must follow play, which clears the flag.
    once_ = true;
}

void Clip::stop() {
    pause();
    set_frame(0);
}

void Clip::set_frame(int frame) {
    show(frame);
    shown_for_ = {};
}

void Clip::set_frame_action(int frame, Action action) {
    assert(frame >= 0 && frame < frame_count());
    actions_[frame] = std::move(action);
}

void Clip::advance() {
    shown_for_ += kStep;
    // One step may cover several frames, and playing is asked again each time because an action
    // may stop the clip.
    while (playing() && shown_for_ + kTimeTolerance >= frame_time_) {
        shown_for_ -= frame_time_;
        show((frame_ + 1) % frame_count());
        // Pausing before the action lets frame 0's action start the clip again.
        if (once_ && frame_ == 0) pause();
        if (const auto found = actions_.find(frame_); found != actions_.end()) {
            const Action action = found->second;  // It may replace itself.
            action();
        }
    }
}

void Clip::show(int frame) {
    assert(frame >= 0 && frame < frame_count());
    frame_ = frame;
    texture = frames_[frame];
}

}  // namespace engine
