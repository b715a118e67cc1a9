#pragma once

#include <optional>
#include <string>

#include "app/player/player_state.h"
#include "engine/ports/runtime.h"
#include "engine/ports/storage.h"

namespace zibbo {

/// The file `_so.json`, held in memory: write the fields, then `flush`. A key that is missing or
/// of the wrong type reads as a new player's, and a file that is no JSON object is set aside, not
/// overwritten. One that cannot be read at all is a StorageError from the constructor, since
/// playing on would bury the progress that it may hold.
class SaveRecord {
public:
    explicit SaveRecord(engine::Storage& storage);

    std::string zem_id;
    Progress progress;
    bool sound_muted = false;
    bool music_muted = false;
    /// The moment from which the wait for the next life is counted.
    std::optional<engine::WallTime> time_started_waiting;

    /// A write that the device refuses is logged, and made good by the next flush.
    void flush();

private:
    engine::Storage& storage_;
    std::string on_device_;
};

}  // namespace zibbo
