/*
 * Looks slots up in the group they are bound to, or hands out empty ones when there is no group.
 */
#include "app/assets/slots.h"

#include "engine/assets/asset_group.h"

namespace zibbo {

Texture Slots::picture(std::string_view name) const {
    return group_ ? group_->texture(name) : Texture{};
}

Frames Slots::frames(std::string_view prefix, std::size_t at_least) const {
    return group_ ? group_->frames(prefix, at_least) : Frames{};
}

std::shared_ptr<const engine::Font> Slots::font(std::string_view name) const {
    return group_ ? group_->font(name) : nullptr;
}

std::array<Frames, kWorldCount> Slots::zibbo_frames(std::string_view pattern,
                                                    std::size_t at_least) const {
    std::array<Frames, kWorldCount> family;
    for (std::size_t i = 0; i < family.size(); ++i)
        family[i] = frames(numbered(pattern, i + 1), at_least);
    return family;
}

// Swaps the first `#` for the number: "zibbo#_wave" and 3 give "zibbo3_wave". A pattern without a
// `#` makes `replace` throw std::out_of_range.
std::string Slots::numbered(std::string_view pattern, std::size_t number) {
    return std::string(pattern).replace(pattern.find('#'), 1, std::to_string(number));
}

}  // namespace zibbo
