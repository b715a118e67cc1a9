#pragma once

#include <string>
#include <string_view>

#include "bake/art/image.h"

namespace bake {

/// Alpha is exact in all of them.
enum class Encoding {
    quick,     ///< Lossless and loosely packed, for the cache.
    lossless,  ///< For tiles that must join, and whatever is looked at closely.
    lossy,     ///< Two fifths of the size; colour is kept for every other pixel.
};

/// The pixels go in and come out as they are: premultiplied.
std::string encode_webp(const Image& image, Encoding encoding);
Image decode_webp(std::string_view bytes);

/// Width times height, from the header alone.
int pixel_count(std::string_view webp);

}  // namespace bake
