#pragma once
// Draws nothing, but walks the tree every frame like the window does, so headless runs and tests see
// the same draw list (and the same layout pass) a player would.

#include <string>
#include <unordered_map>

#include "engine/render/draw_list.h"
#include "engine/render/render_assets.h"
#include "engine/render/renderer.h"
#include "engine/render/theme.h"

namespace engine {

class HeadlessRenderer : public Renderer, public DrawMetrics {
 public:
  explicit HeadlessRenderer(const RenderAssets& assets) : assets_(assets) {}

  void draw(SceneTree& tree) override;
  bool screenshot(const std::string& path) override;
  const DrawList& last_frame() const { return last_frame_; }

  // Sizes from the PNG headers of existing art, else from the placeholder table; remembered per path,
  // since the same pictures are asked for every frame.
  Vector2 picture_size(const std::string& path) override;

 private:
  const RenderAssets& assets_;
  Theme theme_;
  DrawList last_frame_;
  std::unordered_map<std::string, Vector2> sizes_;
};

// Input for headless runs: none ever arrives.
class NoInput : public InputSource {
 public:
  void poll(SceneTree&) override {}
  bool closed() const override { return false; }
};

}  // namespace engine
