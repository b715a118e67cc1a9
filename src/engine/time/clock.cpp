/*
 * Advances the activities of each lane by one step and sweeps out the finished ones afterwards.
 * Ending an activity only sets a flag, so a callback can cancel itself or others while the lists
 * are being walked.
 */
#include "engine/time/clock.h"

#include <algorithm>

namespace engine {

bool Task::active() const {
    const auto activity = activity_.lock();
    return activity && activity->running();
}

void Task::cancel() {
    if (const auto activity = activity_.lock()) activity->finish();
}

void Clock::step() {
    ++steps_;
    const std::array due{lanes_[0].size(), lanes_[1].size(), lanes_[2].size()};
    for (std::size_t lane = 0; lane < lanes_.size(); ++lane) {
        // By index: a callback may start activities and so move the list.
        for (std::size_t i = 0; i < due[lane]; ++i) {
            Activity& activity = *lanes_[lane][i];
            if (activity.running()) activity.step();
        }
    }
    for (Activities& lane : lanes_) {
        std::erase_if(lane, [](const auto& activity) {
            // An activity finished and revived within one step keeps its place and is not listed
            // twice; one that is swept out can be started again.
            activity->scheduled_ = activity->running();
            return !activity->scheduled_;
        });
    }
}

void Clock::start(Lane lane, std::shared_ptr<Activity> activity) {
    if (activity->scheduled_) return;
    activity->scheduled_ = true;
    in(lane).push_back(std::move(activity));
}

void Clock::purge_animations() {
    for (const auto& activity : in(Lane::animations)) activity->finish();
}

int Clock::count(Lane lane) const {
    // Finished activities stay listed until the end of a step, so the list's size would count too
    // many.
    return static_cast<int>(std::ranges::count_if(lanes_[static_cast<std::size_t>(lane)],
                                                  [](const auto& one) { return one->running(); }));
}

}  // namespace engine
