#pragma once
// Text drawn with SDL_ttf, kept in the texture atlas: a label's text is rendered once and reused every
// frame until it changes. Text is rendered white and tinted when drawn, so a colour change costs nothing.

#include <map>
#include <string>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "engine/core/math.h"
#include "engine/render/sdl/frame_cache.h"
#include "engine/render/sdl/texture_atlas.h"
#include "engine/ui/label.h"  // HAlign

namespace engine {

class TextCache {
 public:
  using Text = PlacedPicture;

  TextCache(TextureAtlas& atlas, std::string font_file);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The rendered text, broken into lines at line feeds and (wrap_width > 0) at that width, each line
  // aligned by `align`. nullptr for empty text or a missing font.
  const Text* get(const std::string& text, int font_size, int wrap_width = 0, HAlign align = HAlign::Left);
  // One line's size in pixels, without rendering it.
  Vector2 measure(const std::string& text, int font_size);
  // Drops what no frame has used for a while; call once per frame.
  void end_frame();
  // Drops every text (before the atlas is cleared).
  void clear();

 private:
  TTF_Font* font(int size);
  Text render(const std::string& text, int font_size, int wrap_width, HAlign align, bool lines);

  TextureAtlas& atlas_;
  std::string font_file_;
  std::map<int, TTF_Font*> fonts_;
  FrameCache<Text> entries_;
  std::string key_buffer_;
  bool font_missing_logged_ = false;
};

}  // namespace engine
