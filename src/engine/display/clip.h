#pragma once

#include <map>

#include "engine/display/image.h"

namespace engine {

/// A sequence of frames, counted from 0. It rests on its first frame until it is played, and then
/// loops on the animation clock.
class Clip : public Image {
public:
    Clip(Stage& stage, Frames frames, double frames_per_second = 30);

    void play();
    /// Plays from `first` to the last frame, and comes to rest on frame 0.
    void play_once(int first = 1);
    void pause() { playing_.cancel(); }
    /// Pauses on frame 0.
    void stop();
    bool playing() const { return playing_.active(); }

    int frame() const { return frame_; }
    int frame_count() const { return static_cast<int>(frames_.size()); }
    /// Shows a frame from its beginning, without running its action.
    void set_frame(int frame);
    /// Runs whenever playback arrives at the frame.
    void set_frame_action(int frame, Action action);

private:
    void advance();
    void show(int frame);

    Frames frames_;
    Seconds frame_time_;
    std::map<int, Action> actions_;
    Task playing_;
    Seconds shown_for_{};
    int frame_ = 0;
    bool once_ = false;
};

}  // namespace engine
