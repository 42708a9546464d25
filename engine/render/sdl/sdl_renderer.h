#pragma once
// The window's renderer: walks the tree, paints the draw list into the logical viewport and shows it.

#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/render_assets.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl/painter.h"
#include "engine/render/sdl/sdl_window.h"
#include "engine/render/sdl/text_cache.h"
#include "engine/render/sdl/texture_atlas.h"
#include "engine/render/sdl/texture_cache.h"
#include "engine/render/theme.h"

namespace engine {

inline constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class SdlRenderer : public Renderer, public DrawMetrics {
 public:
  SdlRenderer(SdlWindow& window, const RenderAssets& assets, const std::string& font_file = kDefaultFontFile);

  void draw(SceneTree& tree) override;
  bool screenshot(const std::string& path) override;

  Vector2 picture_size(const std::string& path) override { return textures_.natural_size(path); }

 private:
  SdlWindow& window_;
  Theme theme_;
  TextureAtlas atlas_;
  TextureCache textures_;
  TextCache texts_;
  Painter painter_;
  DrawList last_frame_;  // painted again for a screenshot
};

}  // namespace engine
