/*
 * Reads keyed values for a looping clip and interpolates between them. The constructor checks the
 * keys and adds one beyond each end, which lets `at` look up its two neighbours without special
 * cases. `lists_frame` stands apart and parses its list anew on each call.
 */
#include "bake/art/track.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "bake/support/error.h"
#include "bake/support/text.h"

namespace bake {

Track::Track(std::string_view text, int frames, Ease ease) : ease_(ease) {
    const auto words = split(text);
    if (words.empty()) throw Error("the track is empty");
    for (const std::string& word : words) {
        const auto halves = split(word, ":");
        // A lone `3` becomes a key at frame 0. In a clip of 8 frames the loop then has keys at -8,
        // 0 and 8, all with the value 3.
        const bool constant = words.size() == 1 && word.find(':') == std::string::npos;
        if (!constant && halves.size() != 2) {
            throw Error(fmt::format("'{}' is not a key of the form frame:value", word));
        }
        const Key key{constant ? 0 : to_number(halves.front()), to_number(halves.back())};
        if (key.frame < 0 || key.frame > frames) {
            throw Error(fmt::format("the key '{}' is outside the {} frames", word, frames));
        }
        // Strictly rising frames are what the binary search in `at` depends on.
        if (!keys_.empty() && key.frame <= keys_.back().frame) {
            throw Error(fmt::format("the key '{}' is out of order", word));
        }
        keys_.push_back(key);
    }

    // With the neighbouring loops' keys at both ends, every frame lies between two keys.
    const Key first = keys_.front();
    // Both are copies, because the insertion below moves the elements.
    const Key last = keys_.back();
    // For `0:1 4:3` over 8 frames the keys become -4:3, 0:1, 4:3 and 8:1, so frame 6 lies halfway
    // from 3 back to 1 and gives 2.
    keys_.insert(keys_.begin(), {last.frame - frames, last.value});
    keys_.push_back({first.frame + frames, first.value});
}

// Expects a frame from 0 to one less than the clip's length; at the length itself there may be no
// later key to find.
double Track::at(int frame) const {
    const auto to = std::ranges::upper_bound(keys_, frame, {}, &Key::frame);
    const auto from = std::prev(to);
    // `to` lies strictly after `frame` and `from` does not, so the divisor is above zero.
    double progress = (frame - from->frame) / (to->frame - from->frame);
    if (ease_ == Ease::in_out) progress = (1 - std::cos(progress * std::numbers::pi)) / 2;
    return std::lerp(from->value, to->value, progress);
}

bool lists_frame(std::string_view list, int frame) {
    if (list == "none") return false;
    return std::ranges::any_of(split(list, " ,\t\r\n"), [frame](const std::string& range) {
        const auto ends = split(range, "-");
        if (ends.empty() || ends.size() > 2) {
            throw Error(fmt::format("'{}' is neither a frame nor a range", range));
        }
        // A single frame such as `5` is both front and back, and so a range of one.
        return to_number(ends.front()) <= frame && frame <= to_number(ends.back());
    });
}

}  // namespace bake
