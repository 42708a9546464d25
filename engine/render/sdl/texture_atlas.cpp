/*
 * Packs pictures into up to four 2048 x 2048 textures, shelf by shelf. add() asks place_on() for
 * room on each page in turn and calls add_page() when none has any; place() falls back to a
 * separate texture when add() refuses. Single entries are not removed: space comes back only
 * through clear(), which voids all regions at once.
 */
#include "engine/render/sdl/texture_atlas.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {
constexpr int kPadding = 1;  // transparent gap, so that filtering never picks up a neighbour
}  // namespace

TextureAtlas::~TextureAtlas() {
  for (Page& page : pages_) SDL_DestroyTexture(page.texture);
}

bool TextureAtlas::add_page() {
  if (static_cast<int>(pages_.size()) >= kMaxPages) return false;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
  if (!texture) return false;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // A new texture's content is undefined: start from transparent.
  std::vector<std::uint32_t> zero(static_cast<std::size_t>(kPageSize) * kPageSize, 0);
  SDL_UpdateTexture(texture, nullptr, zero.data(), kPageSize * 4);
  pages_.push_back({texture, 0, 0, 0});
  return true;
}

// Fills a shelf left to right, then opens the next below its tallest entry. With padding, a 100 x
// 20 picture takes 102 x 22: the first lies at (1, 1), the next at (103, 1), and the first of the
// second shelf at (1, 23).
std::optional<SDL_Rect> TextureAtlas::place_on(Page& page, int width, int height) {
  int w = width + 2 * kPadding, h = height + 2 * kPadding;
  if (page.cursor_x + w > kPageSize) {  // next shelf
    page.shelf_y += page.shelf_height;
    page.shelf_height = 0;
    page.cursor_x = 0;
  }
  if (page.shelf_y + h > kPageSize) return std::nullopt;
  SDL_Rect rect{page.cursor_x + kPadding, page.shelf_y + kPadding, width, height};
  page.cursor_x += w;
  page.shelf_height = std::max(page.shelf_height, h);
  return rect;
}

std::optional<TextureRegion> TextureAtlas::add(const void* pixels, int width, int height, int pitch) {
  if (width <= 0 || height <= 0 || width > kMaxEntry || height > kMaxEntry) return std::nullopt;
  // Ends because a fresh page has room for any size let through above: 512 + 2 is well under 2048.
  // Lack of a page sets full_, an oversized picture does not.
  for (std::size_t i = 0;; ++i) {
    if (i == pages_.size() && !add_page()) {
      full_ = true;
      return std::nullopt;
    }
    if (auto rect = place_on(pages_[i], width, height)) {
      SDL_UpdateTexture(pages_[i].texture, &*rect, pixels, pitch);
      return TextureRegion{pages_[i].texture, *rect, kPageSize, kPageSize};
    }
  }
}

PlacedPicture TextureAtlas::place(const void* pixels, int width, int height, int pitch) {
  if (auto region = add(pixels, width, height, pitch)) return {*region, nullptr};
  // The surface only borrows the pixels, so they must stay valid until the texture is made;
  // freeing it leaves them alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(pixels), width, height, 32, pitch,
                                                            SDL_PIXELFORMAT_RGBA32);
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  if (surface) SDL_FreeSurface(surface);
  if (!texture) return {};
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return {{texture, {0, 0, width, height}, width, height}, texture};
}

void release(PlacedPicture& picture) {
  if (picture.own) SDL_DestroyTexture(picture.own);
  picture = {};
}

TextureRegion TextureAtlas::white() {
  if (!white_) {
    std::array<std::uint32_t, 9> patch;
    patch.fill(0xffffffffu);
    auto region = add(patch.data(), 3, 3, 3 * 4);
    if (!region) return {};
    region->rect = {region->rect.x + 1, region->rect.y + 1, 1, 1};  // the middle: white all around
    white_ = region;
  }
  return *white_;
}

void TextureAtlas::clear() {
  for (Page& page : pages_) SDL_DestroyTexture(page.texture);
  pages_.clear();
  // The patch lay in a destroyed page; white() makes a new one when next asked.
  white_.reset();
  full_ = false;
}

}  // namespace engine
