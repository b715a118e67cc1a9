#pragma once

#include <string_view>
#include <vector>

namespace bake {

enum class Ease { in_out, linear };

/// One value over the frames of a looping clip, written as `frame:value` keys or as a constant.
/// After the last key it runs round to the first, so the loop has no seam.
class Track {
public:
    Track(std::string_view text, int frames, Ease ease);

    double at(int frame) const;

private:
    struct Key {
        double frame;
        double value;
    };

    std::vector<Key> keys_;
    Ease ease_;
};

/// Whether a list of frames and ranges, such as `0 4-7` or `none`, holds `frame`.
bool lists_frame(std::string_view list, int frame);

}  // namespace bake
