#pragma once
// Small pictures (placeholders, text, small art files) packed into a few large textures, so that a
// frame of hundreds of them draws in a handful of batches instead of one draw call each.

#include <cstdint>
#include <optional>
#include <vector>

#include <SDL2/SDL.h>

namespace engine {

// Where a picture lies: a texture and the rectangle of it that holds the picture.
struct TextureRegion {
  SDL_Texture* texture = nullptr;
  SDL_Rect rect{};
  int texture_width = 0;
  int texture_height = 0;
};

class TextureAtlas {
 public:
  static constexpr int kPageSize = 2048;
  static constexpr int kMaxPages = 4;
  static constexpr int kMaxEntry = 512;  // larger pictures get a texture of their own

  explicit TextureAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureAtlas();
  TextureAtlas(const TextureAtlas&) = delete;
  TextureAtlas& operator=(const TextureAtlas&) = delete;

  // Copies RGBA pixels (byte order r, g, b, a) in; nothing when too large or the pages are full.
  std::optional<TextureRegion> add(const void* pixels, int width, int height, int pitch);
  // A plain white patch, for drawing filled rectangles in the same batches as pictures.
  TextureRegion white();
  // A picture small enough did not fit: the holders of regions should let go of them and clear().
  bool full() const { return full_; }
  // Empties every page; every region handed out before is void.
  void clear();

 private:
  struct Page {
    SDL_Texture* texture = nullptr;
    int shelf_y = 0;       // top of the shelf being filled
    int shelf_height = 0;  // its tallest entry so far
    int cursor_x = 0;
  };
  std::optional<SDL_Rect> place(Page& page, int width, int height);
  bool add_page();

  SDL_Renderer* renderer_;
  std::vector<Page> pages_;
  std::optional<TextureRegion> white_;
  bool full_ = false;
};

}  // namespace engine
