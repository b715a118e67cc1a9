/*
 * Draws lists of batches through SDL and keeps the atlases they use. An atlas is either decoded on
 * another thread by begin_atlas and uploaded by finish_atlas, or added on demand and loaded within
 * the frame that first needs it. Both keep a view of the encoded bytes, from which a texture can
 * be made again, so the caller must keep those bytes alive until the atlas is freed. Frames and
 * snapshots share paint(), which settles the textures, clears the surface and then draws the
 * batches in order.
 */
#include "platform/sdl/sdl_renderer.h"

#include <algorithm>
#include <future>
#include <map>
#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "platform/owned.h"
#include "platform/sdl/window.h"

namespace platform {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using GpuTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

// The future holds a result only between the start of decoding and finish_atlas. A null texture
// means not loaded yet or, on demand, not in use at present.
struct Atlas {
    std::string_view encoded;
    std::future<Surface> decoding;
    GpuTexture texture;
    bool on_demand = false;
};

// With std::launch::async the work runs on another thread. With deferred it runs inside the get()
// of whoever asks for the result.
std::future<Surface> start_decoding(std::string_view encoded, std::launch when) {
    return std::async(when, [encoded] {
        SDL_RWops* bytes = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
        Surface surface(IMG_Load_RW(bytes, /*freesrc=*/1));
        // finish_atlas uploads the pixels as RGBA32 without looking at their format. A failed
        // conversion leaves a null surface, which is reported there like a failed decoding.
        if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
            surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        return surface;
    });
}

/// For premultiplied colours. The window's own alpha is left alone.
SDL_BlendMode blend_mode(engine::Blend blend) {
    // Take a source of 0.2 with alpha 0.5 over 0.4. The usual blend gives 0.2 + 0.4 * 0.5 = 0.4,
    // multiply gives 0.2 * 0.4 + 0.4 * 0.5 = 0.28, and screen gives 0.2 + 0.4 * 0.8 = 0.52.
    const auto source =
        blend == engine::Blend::multiply ? SDL_BLENDFACTOR_DST_COLOR : SDL_BLENDFACTOR_ONE;
    const auto destination = blend == engine::Blend::screen ? SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR
                                                            : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDOPERATION_ADD);
}

/// The darkest plum of the pictures' shadows, so that the margins read as a frame.
constexpr SDL_Color kMargin{0x1B, 0x10, 0x40, SDL_ALPHA_OPAQUE};

/// Leaves the margins plain and the stage black beneath its pictures, which are cut off at its
/// edges.
void clear_and_frame(SDL_Renderer* renderer, const engine::StageFit& fit) {
    // A clear ignores the clip rectangle.
    SDL_SetRenderDrawColor(renderer, kMargin.r, kMargin.g, kMargin.b, kMargin.a);
    SDL_RenderClear(renderer);
    const engine::Rect area = fit.area();
    const SDL_Rect stage{static_cast<int>(area.min.x), static_cast<int>(area.min.y),
                         static_cast<int>(area.size().x), static_cast<int>(area.size().y)};
    // The clip stays set for the batches that paint() draws next.
    SDL_RenderSetClipRect(renderer, &stage);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(renderer, &stage);
}

/// SDL's viewport would move the stage but also squeeze touches into itself, and its scale moves
/// nothing; so the quads are placed in pixels here, through the fit that the pointer reads.
void place(std::vector<engine::Vec2>& positions, const std::vector<engine::Vertex>& vertices,
           const engine::StageFit& fit) {
    positions.clear();
    for (const engine::Vertex& vertex : vertices)
        positions.push_back(fit.to_surface(vertex.position));
}

void grow_quad_indices(std::vector<int>& indices, int vertex_count) {
    // Four vertices take six indices, as two triangles. With 12 indices present, two quads are
    // covered and the next starts at vertex 8, adding 8, 9, 10, 8, 10, 11. The list only grows,
    // since the indices of a quad are the same in every batch.
    for (int first = static_cast<int>(indices.size()) / 6 * 4; first < vertex_count; first += 4)
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
}

}  // namespace

struct SdlRenderer::State {
    // Declared before the atlases so that it is destroyed after them: a texture must be freed
    // while its renderer exists.
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    std::map<engine::AtlasId, Atlas> atlases;
    std::uint32_t last_id = 0;
    std::vector<int> quad_indices;
    std::vector<engine::Vec2> positions;
    long frames_drawn = 0;
    std::size_t atlases_reported = 0;
};

SdlRenderer::SdlRenderer(Window& window) : state_(std::make_unique<State>()) {
    // SDL reads this hint when a texture is created, so it has to come before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    state_->renderer.reset(SDL_CreateRenderer(
        window.native(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    SDL_Renderer* renderer = state_->renderer.get();
    // The blends used here are custom ones, which not every SDL backend offers. Trying one now
    // makes an unfit renderer fail at the start and not in mid-frame.
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer, blend_mode(engine::Blend::screen)) != 0)
        throw std::runtime_error(std::string("no usable GPU renderer: ") + SDL_GetError());
    // Decoders would otherwise set themselves up on first use, on several threads at once.
    IMG_Init(IMG_INIT_WEBP);
#ifdef __GLIBC__
    // Left to adapt, the allocator would keep every decoder's megabytes after they are freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

SdlRenderer::~SdlRenderer() {
    // Dropping the atlases waits for any decoding still on its thread, so SDL_image is shut down
    // only after that.
    state_.reset();
    IMG_Quit();
}

engine::AtlasId SdlRenderer::begin_atlas(std::string_view encoded) {
    const auto id = static_cast<engine::AtlasId>(++state_->last_id);
    state_->atlases.emplace(id, Atlas{encoded, start_decoding(encoded, std::launch::async)});
    return id;
}

engine::AtlasId SdlRenderer::add_atlas_on_demand(std::string_view encoded) {
    const auto id = static_cast<engine::AtlasId>(++state_->last_id);
    state_->atlases.emplace(id, Atlas{.encoded = encoded, .on_demand = true});
    return id;
}

bool SdlRenderer::finish_atlas(engine::AtlasId atlas) {
    Atlas& entry = state_->atlases.at(atlas);
    // Waits for the decoding and uses up the future, so each start allows one finish. The texture
    // is made here, on the caller's thread, because SDL's renderer is not meant for use from
    // several.
    const Surface surface = entry.decoding.get();
    if (!surface) return false;
    entry.texture.reset(SDL_CreateTexture(state_->renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STATIC, surface->w, surface->h));
    return entry.texture &&
           SDL_UpdateTexture(entry.texture.get(), nullptr, surface->pixels, surface->pitch) == 0;
}

void SdlRenderer::free_atlas(engine::AtlasId atlas) {
    state_->atlases.erase(atlas);
}

void SdlRenderer::restore_atlases() {
    // Atlases without a texture are passed over: one still decoding gets its texture from
    // finish_atlas, and one on demand when a batch next names it.
    for (auto& [id, atlas] : state_->atlases)
        if (atlas.texture) load_now(id);
}

void SdlRenderer::load_now(engine::AtlasId id) {
    Atlas& atlas = state_->atlases.at(id);
    // Deferred, so the decoding happens inside finish_atlas on this thread, and the frame waits
    // for it.
    atlas.decoding = start_decoding(atlas.encoded, std::launch::deferred);
    if (!finish_atlas(id))
        throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
}

void SdlRenderer::hold_only_what_is_demanded(const engine::DrawList& list) {
    for (auto& [id, atlas] : state_->atlases) {
        if (!atlas.on_demand) continue;
        // One frame without a batch for this atlas is enough to free its texture, and the next use
        // decodes it afresh. This trades time for memory.
        if (std::ranges::count(list.batches(), id, &engine::Batch::atlas) == 0) {
            atlas.texture.reset();
        } else if (!atlas.texture) {
            load_now(id);
        }
    }
}

void SdlRenderer::paint(const engine::DrawList& list) {
    // Comes first, since the loop below takes the textures as it finds them.
    hold_only_what_is_demanded(list);
    SDL_Renderer* renderer = state_->renderer.get();
    const engine::StageFit fit = this->fit(list.stage_size());
    clear_and_frame(renderer, fit);

    for (const engine::Batch& batch : list.batches()) {
        SDL_Texture* texture = nullptr;
        if (batch.atlas == engine::AtlasId::none) {
            // Without a texture SDL blends by the renderer's draw mode, which clear_and_frame has
            // left at none.
            SDL_SetRenderDrawBlendMode(renderer, blend_mode(batch.blend));
        } else {
            texture = state_->atlases.at(batch.atlas).texture.get();
            SDL_SetTextureBlendMode(texture, blend_mode(batch.blend));
        }
        const int count = static_cast<int>(batch.vertices.size());
        grow_quad_indices(state_->quad_indices, count);
        place(state_->positions, batch.vertices, fit);
        // A batch must have at least one vertex, and its vertices must come in fours.
        const engine::Vertex& first = batch.vertices.front();
        constexpr int kStride = sizeof(engine::Vertex);
        // Positions come from the placed copy, while colours and texture coordinates are read in
        // place from the vertices, stepping by kStride. The shared index list may be longer than
        // needed, so the count is given: 8 vertices use 12 indices.
        SDL_RenderGeometryRaw(renderer, texture, &state_->positions.front().x, sizeof(engine::Vec2),
                              reinterpret_cast<const SDL_Color*>(first.colour.data()), kStride,
                              &first.uv.x, kStride, count, state_->quad_indices.data(),
                              count / 4 * 6, sizeof(int));
    }
}

void SdlRenderer::draw(const engine::DrawList& list) {
    paint(list);
    SDL_RenderPresent(state_->renderer.get());
    ++state_->frames_drawn;

    const std::size_t held = std::ranges::count_if(
        state_->atlases, [](const auto& entry) { return entry.second.texture != nullptr; });
    // Logs only when the number of held textures differs from the last one logged, not at each
    // frame.
    if (std::exchange(state_->atlases_reported, held) != held)
        engine::log::trace("drew frame {} with {} atlases held", state_->frames_drawn, held);
}

long SdlRenderer::frames_drawn() const {
    return state_->frames_drawn;
}

engine::StageFit SdlRenderer::fit(engine::Vec2 stage_size) const {
    int width = 0;
    int height = 0;
    // Asked anew at each call, in pixels, so a resized window is followed by drawing and pointer
    // alike.
    SDL_GetRendererOutputSize(state_->renderer.get(), &width, &height);
    return engine::StageFit::of(stage_size, {width, height});
}

SdlRenderer::Snapshot SdlRenderer::snapshot(const engine::DrawList& list) {
    paint(list);
    Snapshot shot;
    SDL_GetRendererOutputSize(state_->renderer.get(), &shot.width, &shot.height);
    // Three bytes a pixel with no padding between rows, so 1920 by 1080 takes 6,220,800 bytes. The
    // cast comes first to keep the product out of int.
    shot.pixels.resize(static_cast<std::size_t>(shot.width) * shot.height * 3);
    const SDL_Rect all{0, 0, shot.width, shot.height};
    // Read before any present, after which SDL no longer vouches for the back buffer. The snapshot
    // is not shown and does not count in frames_drawn.
    SDL_RenderReadPixels(state_->renderer.get(), &all, SDL_PIXELFORMAT_RGB24, shot.pixels.data(),
                         shot.width * 3);
    return shot;
}

}  // namespace platform
