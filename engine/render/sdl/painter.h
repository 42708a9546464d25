#pragma once
// Paints a frame's draw list with an SDL renderer into the current render target.

#include <SDL2/SDL.h>

#include "engine/render/draw_list.h"
#include "engine/render/sdl/text_cache.h"
#include "engine/render/sdl/texture_cache.h"

namespace engine {

class Painter {
 public:
  Painter(SDL_Renderer* renderer, TextureCache& textures, TextCache& texts)
      : renderer_(renderer), textures_(textures), texts_(texts) {}

  void paint(const DrawList& list);

 private:
  void set_clip(const std::optional<Rect2>& clip);
  void fill(const DrawItem& item);
  void outline(const DrawItem& item);
  void picture(const DrawItem& item);
  void text(const DrawItem& item);
  // The file name written small across a placeholder, so one can tell which picture is missing.
  void placeholder_caption(const DrawItem& item);

  SDL_Renderer* renderer_;
  TextureCache& textures_;
  TextCache& texts_;
  std::optional<Rect2> clip_;
  bool clip_set_ = false;
};

}  // namespace engine
