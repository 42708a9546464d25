#include "engine/render/headless_renderer.h"

#include "engine/core/log.h"
#include "engine/render/scene_drawer.h"

namespace engine {

void HeadlessRenderer::draw(SceneTree& tree) { last_frame_ = collect_draw_list(tree, *this, theme_); }

bool HeadlessRenderer::screenshot(const std::string& path) {
  log_error("no screenshot " + path + ": the headless renderer draws no pictures");
  return false;
}

Vector2 HeadlessRenderer::picture_size(const std::string& path) {
  if (const auto& file = assets_.folder.find(path))
    if (auto size = png_size(*file)) return *size;
  return assets_.placeholders.style(assets_.placeholders.kind_for(path)).size;
}

}  // namespace engine
