/*
 * Runs a frame from scene tree to window: collect the draw list, paint it, present it, then let
 * the caches age their entries. The list is kept afterwards so that a screenshot can paint the
 * same frame again.
 */
#include "engine/render/sdl/sdl_renderer.h"

#include "engine/core/log.h"
#include "engine/render/scene_drawer.h"
#include "engine/render/image.h"

namespace engine {

SdlRenderer::SdlRenderer(SdlWindow& window, const RenderAssets& assets, const std::string& font_file)
    : window_(window),
      atlas_(window.renderer()),
      textures_(atlas_, assets.folder, assets.placeholders),
      texts_(atlas_, font_file),
      painter_(window.renderer(), atlas_, textures_, texts_, assets.placeholder_names) {}

namespace {
SDL_Color sdl_color(const Color& c) {
  Rgba8 b = to_rgba8(c);
  // The clear colour is made opaque whatever alpha the theme gives.
  return {b.r, b.g, b.b, 255};
}
}  // namespace

void SdlRenderer::draw(SceneTree& tree) {
  last_frame_ = collect_draw_list(tree, *this, theme_);
  window_.begin_frame(sdl_color(theme_.clear));
  painter_.paint(last_frame_);
  window_.present();
  textures_.end_frame();
  texts_.end_frame();
  // Checked after presenting, when the frame no longer needs its regions; the caches are emptied
  // before the atlas that holds their pictures.
  if (atlas_.full()) {
    // Start the atlas over with what the next frames use.
    textures_.clear();
    texts_.clear();
    atlas_.clear();
  }
}

bool SdlRenderer::screenshot(const std::string& path) {
  std::string error;
  if (window_.save_png(path, sdl_color(theme_.clear), [this] { painter_.paint(last_frame_); }, &error)) return true;
  log_error(error);
  return false;
}

}  // namespace engine
