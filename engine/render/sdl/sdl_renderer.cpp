#include "engine/render/sdl/sdl_renderer.h"

#include "engine/core/log.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/image.h"

namespace engine {

SdlRenderer::SdlRenderer(SdlWindow& window, const RenderAssets& assets, const std::string& font_file)
    : window_(window),
      textures_(window.renderer(), assets.folder, assets.placeholders),
      texts_(window.renderer(), font_file),
      painter_(window.renderer(), textures_, texts_) {}

void SdlRenderer::draw(SceneTree& tree) {
  DrawList list = collect_draw_list(tree, *this, theme_);
  Rgba8 clear = to_rgba8(theme_.clear);
  window_.begin_frame({clear.r, clear.g, clear.b, 255});
  painter_.paint(list);
  window_.present();
  textures_.end_frame();
  texts_.end_frame();
}

bool SdlRenderer::screenshot(const std::string& path) {
  std::string error;
  if (window_.save_png(path, &error)) return true;
  log_error(error);
  return false;
}

}  // namespace engine
