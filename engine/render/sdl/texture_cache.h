#pragma once
// Pictures ready to draw: art files under the assets folder loaded through SDL_image, and placeholders
// painted for the missing ones, kept in the texture atlas. One picture per path and colour swap
// (and size band for placeholders).

#include <string>
#include <unordered_map>

#include "engine/render/asset_folder.h"
#include "engine/render/color_swap.h"
#include "engine/render/placeholder_table.h"
#include "engine/render/sdl/frame_cache.h"
#include "engine/render/sdl/texture_atlas.h"

namespace engine {

class TextureCache {
 public:
  struct Picture : PlacedPicture {
    bool placeholder = false;
  };

  TextureCache(TextureAtlas& atlas, const AssetFolder& assets, const PlaceholderTable& placeholders);

  // The picture's natural size: the file's, or its placeholder kind's default size.
  Vector2 natural_size(const std::string& path);
  // The picture to draw `path` with at about `draw_size`, its colour swap applied.
  const Picture& get(const std::string& path, const ColorSwap& swap, Vector2 draw_size);
  // Drops pictures no frame has used for a while; call once per frame.
  void end_frame();
  // Drops every picture (before the atlas is cleared).
  void clear();

 private:
  Picture load_file(const std::string& path, const ColorSwap& swap);
  Picture make_placeholder(const std::string& path, const ColorSwap& swap, int width, int height);

  TextureAtlas& atlas_;
  const AssetFolder& assets_;
  const PlaceholderTable& placeholders_;
  FrameCache<Picture> entries_;
  std::unordered_map<std::string, Vector2> file_sizes_;
  std::string key_buffer_;
};

}  // namespace engine
