#include "engine/render/headless_renderer.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/render/scene_drawer.h"

namespace engine {

void HeadlessRenderer::draw(SceneTree& tree) { last_frame_ = collect_draw_list(tree, *this, theme_); }

bool HeadlessRenderer::screenshot(const std::string& path) {
  log_error("no screenshot " + path + ": the headless renderer draws no pictures");
  return false;
}

Vector2 HeadlessRenderer::picture_size(const std::string& path) {
  auto it = sizes_.find(path);
  if (it != sizes_.end()) return it->second;
  std::optional<Vector2> size;
  if (const auto& file = assets_.folder.find(path)) size = png_size(*file);
  return sizes_[path] = size ? *size : assets_.placeholders.size_for(path);
}

}  // namespace engine
