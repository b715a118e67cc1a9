/*
 * Converts between images and WebP bytes with libwebp. Encoding goes through a `WebPPicture` whose
 * writer appends to a string, while decoding reads the size from the header first and then fills
 * an image made to measure. Both directions treat a pixel as four bytes in the order blue, green,
 * red, alpha, which is how a 32-bit ARGB word lies in memory on a little-endian machine.
 */
#include "bake/atlas/webp.h"

#include <webp/decode.h>
#include <webp/encode.h>

#include "bake/support/error.h"
#include "bake/support/owned.h"

namespace bake {
namespace {

constexpr int kLosslessEffort = 3;
constexpr float kLossyQuality = 90;
constexpr int kPixelBytes = sizeof(std::uint32_t);

WebPConfig config_for(Encoding encoding) {
    WebPConfig config;
    // Sets every field of the configuration, so it has to come before the changes below.
    WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, kLossyQuality);
    if (encoding == Encoding::lossy) {
        // A slower conversion to YUV that keeps the edges between strong colours crisper.
        config.use_sharp_yuv = 1;
    } else {
        // Level 0 is the fastest and gives the largest files; higher levels spend more time on
        // smaller ones.
        WebPConfigLosslessPreset(&config, encoding == Encoding::quick ? 0 : kLosslessEffort);
    }
    // Otherwise the encoder hides colour under transparent pixels, which would be drawn as light.
    config.exact = 1;
    return config;
}

const std::uint8_t* data_of(std::string_view bytes) {
    return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

// Reads the header alone, so a picture that passes here can still fail to decode.
Rect size_of(std::string_view webp) {
    Rect size;
    if (!WebPGetInfo(data_of(webp), webp.size(), &size.width, &size.height)) {
        throw Error("this is not a WebP picture");
    }
    return size;
}

}  // namespace

std::string encode_webp(const Image& image, Encoding encoding) {
    std::string bytes;
    WebPPicture picture;
    WebPPictureInit(&picture);
    // Frees the buffers inside `picture` on every way out, including the throw; the struct itself
    // is on the stack.
    const Owned<WebPPicture, WebPPictureFree> buffers(&picture);
    // Keeps the imported pixels as ARGB, without which they would be converted to YUV and lose
    // colour before a lossless encoding.
    picture.use_argb = 1;
    picture.width = image.width;
    picture.height = image.height;
    picture.custom_ptr = &bytes;
    // The library takes a plain function pointer, so the lambda captures nothing and finds the
    // string through `custom_ptr`. Returning 0 would abort the encoding.
    picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* self) {
        static_cast<std::string*>(self->custom_ptr)->append(data, data + size);
        return 1;
    };

    const WebPConfig config = config_for(encoding);
    const auto* pixels = reinterpret_cast<const std::uint8_t*>(image.pixels.data());
    if (!WebPPictureImportBGRA(&picture, pixels, image.width * kPixelBytes) ||
        !WebPEncode(&config, &picture)) {
        throw Error("the picture cannot be encoded as WebP");
    }
    return bytes;
}

Image decode_webp(std::string_view bytes) {
    const Rect size = size_of(bytes);
    Image image = Image::transparent(size.width, size.height);
    // The buffer size and the stride are in bytes: a row of 10 pixels takes 40.
    if (!WebPDecodeBGRAInto(data_of(bytes), bytes.size(),
                            reinterpret_cast<std::uint8_t*>(image.pixels.data()),
                            image.pixels.size() * kPixelBytes, image.width * kPixelBytes)) {
        throw Error("the WebP picture is damaged");
    }
    return image;
}

int pixel_count(std::string_view webp) {
    return size_of(webp).area();
}

}  // namespace bake
