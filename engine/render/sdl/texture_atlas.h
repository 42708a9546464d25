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

// A picture ready to draw: in an atlas page, or in a texture of its own when the atlas does not take it.
struct PlacedPicture {
  TextureRegion region;        // no texture when the picture could not be placed
  SDL_Texture* own = nullptr;  // the texture of its own, if any; release() destroys it

  int width() const { return region.rect.w; }
  int height() const { return region.rect.h; }
};

// Destroys the picture's own texture and empties it. Atlas space is won back only by clearing the atlas.
void release(PlacedPicture& picture);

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
  // Copies RGBA pixels in, or into a texture of their own when the atlas does not take them.
  PlacedPicture place(const void* pixels, int width, int height, int pitch);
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
  std::optional<SDL_Rect> place_on(Page& page, int width, int height);
  bool add_page();

  SDL_Renderer* renderer_;
  std::vector<Page> pages_;
  std::optional<TextureRegion> white_;
  bool full_ = false;
};

}  // namespace engine
