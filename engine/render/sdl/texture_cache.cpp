/*
 * Turns an asset path, colour swap and draw size into a picture in the atlas. get() looks up the
 * key and on a miss calls load_file(), or make_placeholder() when there is no file or it cannot be
 * read. natural_size() goes through get() as well, for a file whose size it has not noted yet. A
 * file is kept once per swap whatever the draw size, a placeholder once per pair of size bands.
 */
#include "engine/render/sdl/texture_cache.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <SDL2/SDL_image.h>

#include "engine/core/log.h"
#include "engine/render/placeholder_art.h"

namespace engine {

namespace {
constexpr std::size_t kKeepEntries = 512;
constexpr std::uint64_t kUnusedFrames = 600;

// Placeholders are painted at one of a few sizes, so a node whose scale is tweened does not paint a
// new picture every frame.
int size_band(double pixels) {
  // Rounds up to the next band: 33 gives 48, 64 stays 64, and anything above 512 gets 512, the
  // largest side the atlas takes.
  constexpr std::array<int, 11> bands{8, 16, 24, 32, 48, 64, 96, 128, 192, 256, 512};
  for (int band : bands)
    if (pixels <= band) return band;
  return bands.back();
}

}  // namespace

TextureCache::TextureCache(TextureAtlas& atlas, const AssetFolder& assets, const PlaceholderTable& placeholders)
    : atlas_(atlas), assets_(assets), placeholders_(placeholders), entries_(kKeepEntries, kUnusedFrames) {}

// file_sizes_ stays, as it holds plain numbers and no regions.
void TextureCache::clear() { entries_.clear(); }

Vector2 TextureCache::natural_size(const std::string& path) {
  if (assets_.find(path)) {
    auto it = file_sizes_.find(path);
    if (it != file_sizes_.end()) return it->second;
    const Picture& picture = get(path, {}, {});
    // An unreadable file comes back as a 64 x 64 placeholder; that size is not noted, and the
    // table's default is returned instead.
    if (!picture.placeholder)
      return file_sizes_[path] = {double(picture.region.rect.w), double(picture.region.rect.h)};
  }
  return placeholders_.size_for(path);
}

const TextureCache::Picture& TextureCache::get(const std::string& path, const ColorSwap& swap, Vector2 draw_size) {
  bool file = assets_.find(path).has_value();
  int band_w = 0, band_h = 0;
  if (!file) {
    // Done before key_buffer_ is filled. natural_size() does not call back into get() here, since
    // the path has no file.
    Vector2 size = draw_size.x > 0 && draw_size.y > 0 ? draw_size : natural_size(path);
    band_w = size_band(std::abs(size.x));
    band_h = size_band(std::abs(size.y));
  }
  // The key is built in a kept buffer: asked for every picture of every frame, it should not allocate.
  std::string& key = key_buffer_;
  key.clear();
  for (int part : {band_w, band_h}) key.append(reinterpret_cast<const char*>(&part), sizeof part);
  swap.append_key(key);
  key += '|';
  key += path;
  return entries_.get(key, [&] {
    Picture picture = file ? load_file(path, swap) : Picture{};
    if (!picture.region.texture) picture = make_placeholder(path, swap, band_w ? band_w : 64, band_h ? band_h : 64);
    return picture;
  });
}

TextureCache::Picture TextureCache::load_file(const std::string& path, const ColorSwap& swap) {
  // get() calls this only after find() succeeded, so the result is not tested.
  const std::string file = assets_.find(path)->string();
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    log_error("picture " + file + " unreadable, drawn as a placeholder: " + IMG_GetError());
    return {};
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return {};
  if (!swap.empty()) {
    for (int y = 0; y < rgba->h; ++y) {
      // Rows are stepped by pitch, which may be more than width times 4.
      auto* row = reinterpret_cast<Rgba8*>(static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch);
      for (int x = 0; x < rgba->w; ++x) row[x] = swap.apply(row[x]);
    }
  }
  Picture picture{atlas_.place(rgba->pixels, rgba->w, rgba->h, rgba->pitch)};
  SDL_FreeSurface(rgba);
  return picture;
}

TextureCache::Picture TextureCache::make_placeholder(const std::string& path, const ColorSwap& swap, int width,
                                                     int height) {
  Image image = paint_placeholder(placeholders_.look_for(path), placeholders_, swap, width, height);
  return {atlas_.place(image.pixels().data(), image.width(), image.height(), image.width() * 4), true};
}

void TextureCache::end_frame() { entries_.end_frame(); }

}  // namespace engine
