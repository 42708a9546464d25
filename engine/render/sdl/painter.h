#pragma once
// Paints a frame's draw list with an SDL renderer. Every item becomes textured quads (filled
// rectangles use the atlas's white patch), gathered into one geometry call for as long as the
// texture and the clip stay the same, so that a busy screen costs a few draw calls.

#include <optional>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/render/draw_list.h"
#include "engine/render/sdl/text_cache.h"
#include "engine/render/sdl/texture_atlas.h"
#include "engine/render/sdl/texture_cache.h"

namespace engine {

class Painter {
 public:
  // With `placeholder_names`, each stand-in for a missing picture carries its file name.
  Painter(SDL_Renderer* renderer, TextureAtlas& atlas, TextureCache& textures, TextCache& texts,
          bool placeholder_names = false)
      : renderer_(renderer), atlas_(atlas), textures_(textures), texts_(texts), placeholder_names_(placeholder_names) {}

  void paint(const DrawList& list);

 private:
  void set_clip(const std::optional<Rect2>& clip);
  void fill(const Rect2& rect, const Color& color);
  void outline(const Rect2& rect, const Color& color);
  void picture(const DrawItem& item);
  void text(const DrawItem& item);
  // The file name written small across a placeholder, so one can tell which picture is missing.
  void placeholder_caption(const DrawItem& item);
  void quad(const TextureRegion& region, const Rect2& dest, const Color& color, double rotation = 0,
            bool flip_h = false, bool flip_v = false);
  void flush();

  SDL_Renderer* renderer_;
  TextureAtlas& atlas_;
  TextureCache& textures_;
  TextCache& texts_;
  bool placeholder_names_;
  std::optional<Rect2> clip_;
  SDL_Texture* batch_texture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
