/*
 * Renders strings with SDL_ttf and finds them again by a key of font size, wrap width, alignment
 * and text. get() builds the key and has render() fill a missing entry; render() takes its font
 * from font(), which opens one per size, and hands the pixels to the atlas. The entries hold atlas
 * regions, so they must not outlive the atlas pages.
 */
#include "engine/render/sdl/text_cache.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

namespace {
constexpr std::size_t kKeepEntries = 1024;    // below this nothing is dropped
constexpr std::uint64_t kUnusedFrames = 300;  // entries unused this long go when over the limit
}  // namespace

TextCache::TextCache(TextureAtlas& atlas, std::string font_file)
    : atlas_(atlas), font_file_(std::move(font_file)), entries_(kKeepEntries, kUnusedFrames) {}

TextCache::~TextCache() {
  entries_.clear();
  for (auto& [size, font] : fonts_)
    if (font) TTF_CloseFont(font);
}

void TextCache::clear() { entries_.clear(); }

// A failed open is stored as null too, so each size is tried once and the missing file is logged
// once.
TTF_Font* TextCache::font(int size) {
  size = std::clamp(size, 4, 256);
  auto it = fonts_.find(size);
  if (it != fonts_.end()) return it->second;
  TTF_Font* opened = TTF_OpenFont(font_file_.c_str(), size);
  if (!opened && !font_missing_logged_) {
    log_error("font " + font_file_ + ": " + TTF_GetError());
    font_missing_logged_ = true;
  }
  fonts_.emplace(size, opened);
  return opened;
}

const TextCache::Text* TextCache::get(const std::string& text, int font_size, int wrap_width, HAlign align) {
  if (text.empty()) return nullptr;
  wrap_width = std::max(wrap_width, 0);
  // Lines break at the width and at line feeds; a single line is placed by the painter.
  bool lines = wrap_width > 0 || text.find('\n') != std::string::npos;
  // Alignment means nothing for a single line, so one entry serves all its values.
  if (!lines) align = HAlign::Left;
  // The key is built in a kept buffer: asked for every text of every frame, it should not allocate.
  std::string& key = key_buffer_;
  key.clear();
  for (int part : {font_size, wrap_width, static_cast<int>(align)}) {
    key.append(reinterpret_cast<const char*>(&part), sizeof part);
  }
  // The three ints take a fixed number of bytes, so the text can follow without a separator and
  // different requests never share a key.
  key += text;
  const Text& rendered = entries_.get(key, [&] { return render(text, font_size, wrap_width, align, lines); });
  return rendered.region.texture ? &rendered : nullptr;
}

TextCache::Text TextCache::render(const std::string& text, int font_size, int wrap_width, HAlign align,
                                  bool lines) {
  TTF_Font* f = font(font_size);
  if (!f) return {};
  const SDL_Color white{255, 255, 255, 255};
  // The font is shared by the texts of its size and remembers its alignment, so this is set before
  // each render.
  TTF_SetFontWrappedAlign(f, align == HAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                             : align == HAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                      : TTF_WRAPPED_ALIGN_LEFT);
  SDL_Surface* surface = lines ? TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, wrap_width)
                               : TTF_RenderUTF8_Blended(f, text.c_str(), white);
  if (!surface) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  if (!rgba) return {};
  Text rendered = atlas_.place(rgba->pixels, rgba->w, rgba->h, rgba->pitch);
  SDL_FreeSurface(rgba);
  return rendered;
}

// Empty text measures 0 wide and one font height tall; without a font both are 0.
Vector2 TextCache::measure(const std::string& text, int font_size) {
  TTF_Font* f = font(font_size);
  int w = 0, h = 0;
  if (!f) return {};
  if (!text.empty()) TTF_SizeUTF8(f, text.c_str(), &w, &h);
  return {double(w), double(TTF_FontHeight(f))};
}

void TextCache::end_frame() { entries_.end_frame(); }

}  // namespace engine
