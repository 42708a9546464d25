#pragma once
// Text drawn with SDL_ttf, kept in the texture atlas: a label's text is rendered once and reused every
// frame until it changes. Text is rendered white and tinted when drawn, so a colour change costs nothing.

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "engine/core/math.h"
#include "engine/render/sdl/texture_atlas.h"
#include "engine/ui/label.h"  // HAlign

namespace engine {

class TextCache {
 public:
  struct Text {
    TextureRegion region;
    int width = 0;
    int height = 0;
    SDL_Texture* own = nullptr;  // a texture of its own, for text the atlas does not take
  };

  TextCache(TextureAtlas& atlas, SDL_Renderer* renderer, std::string font_file);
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
  struct Entry {
    Text text;
    std::uint64_t last_used = 0;
  };
  TTF_Font* font(int size);
  Text upload(SDL_Surface* surface);
  static void release(Text& text);

  TextureAtlas& atlas_;
  SDL_Renderer* renderer_;
  std::string font_file_;
  std::map<int, TTF_Font*> fonts_;
  std::unordered_map<std::string, Entry> entries_;
  std::string key_buffer_;
  std::uint64_t frame_ = 0;
  bool font_missing_logged_ = false;
};

}  // namespace engine
